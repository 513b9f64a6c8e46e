#pragma once
// Reading an installed database in the installation tests, straight through
// sqlite3 (read-only), with values bound as parameters, and the suites that
// share one installation.

#include "support/temp_installation.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace orvella::test {

class Lettura {
public:
    explicit Lettura(const QString& percorso) {
        sqlite3* grezzo = nullptr;
        sqlite3_open_v2(percorso.toUtf8().constData(), &grezzo, SQLITE_OPEN_READONLY, nullptr);
        db_.reset(grezzo);
    }

    bool aperta() const { return db_ && sqlite3_errcode(db_.get()) == SQLITE_OK; }

    // Every row of `sql`, each a list of its values (Null as an invalid QVariant).
    std::vector<QVariantList> righe(const QString& sql, const QVariantList& valori = {}) const {
        std::vector<QVariantList> risultato;
        sqlite3_stmt* grezzo = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.toUtf8().constData(), -1, &grezzo, nullptr) !=
            SQLITE_OK) {
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_.get());
            return risultato;
        }
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> comando(grezzo,
                                                                           &sqlite3_finalize);
        std::vector<QByteArray> testi;
        for (int i = 0; i < valori.size(); ++i) {
            if (valori[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(grezzo, i + 1, valori[i].toInt());
            } else {
                testi.push_back(valori[i].toString().toUtf8());
                sqlite3_bind_text(grezzo, i + 1, testi.back().constData(), -1, SQLITE_TRANSIENT);
            }
        }
        while (sqlite3_step(grezzo) == SQLITE_ROW) {
            QVariantList riga;
            for (int c = 0; c < sqlite3_column_count(grezzo); ++c) {
                switch (sqlite3_column_type(grezzo, c)) {
                case SQLITE_NULL:
                    riga << QVariant();
                    break;
                case SQLITE_INTEGER:
                    riga << QVariant(static_cast<qlonglong>(sqlite3_column_int64(grezzo, c)));
                    break;
                case SQLITE_FLOAT:
                    riga << QVariant(sqlite3_column_double(grezzo, c));
                    break;
                default:
                    riga << QVariant(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(grezzo, c))));
                }
            }
            risultato.push_back(riga);
        }
        return risultato;
    }

    // The first value of the first row, or an invalid QVariant.
    QVariant valore(const QString& sql, const QVariantList& valori = {}) const {
        const auto r = righe(sql, valori);
        return r.empty() || r.front().isEmpty() ? QVariant() : r.front().front();
    }

    // The first column of every row, as texts.
    QStringList colonna(const QString& sql, const QVariantList& valori = {}) const {
        QStringList risultato;
        for (const auto& riga : righe(sql, valori)) {
            risultato << riga.value(0).toString();
        }
        return risultato;
    }

private:
    struct Chiudi {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Chiudi> db_;
};

// A test suite whose tests share one installation (the tests only read it).
template <bool demo, int password> class InstallazioneCondivisa : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        installazione_ = std::make_unique<InstallazioneTemporanea>(demo, QString::number(password));
    }
    static void TearDownTestSuite() { installazione_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(installazione_->valida()) << installazione_->errore().toStdString();
    }
    static Lettura db() { return Lettura(installazione_->percorsoDatabase()); }

    static inline std::unique_ptr<InstallazioneTemporanea> installazione_;
};

// True when `codice` is 13 digits whose last one is the EAN-13 check digit.
inline bool ean13Valido(const QString& codice) {
    if (codice.size() != 13) {
        return false;
    }
    int somma = 0;
    for (int i = 0; i < 13; ++i) {
        if (!codice[i].isDigit()) {
            return false;
        }
        const int cifra = codice[i].digitValue();
        somma += i == 12 ? 0 : cifra * (i % 2 ? 3 : 1);
    }
    return (10 - somma % 10) % 10 == codice[12].digitValue();
}

} // namespace orvella::test
