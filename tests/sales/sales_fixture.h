#pragma once
// The sales screen on a temporary demo installation: the records of a
// logged-in session (the demo cashier, operator 2), the till's clock set to a
// fixed moment, helpers to ring up lines through the real movim and to read
// the journal back.

#include "core/db/query.h"
#include "core/records/records.h"
#include "platform/system/clock.h"
#include "platform/system/config.h"
#include "screens/sales/sales_screen.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace orvella::test {

// Saturday 14 March 2026, 10:30.
inline QDateTime momentoDiProva() {
    return QDateTime(QDate(2026, 3, 14), QTime(10, 30));
}

// The records a login and the home screen's load leave for the sales screen.
inline void sessione(const QString& dirCassa, int operatore = 2,
                     const QString& nome = QStringLiteral("CASSIERE")) {
    records::PercorsiCassa.dirCassa = dirCassa;
    records::PercorsiCassa.dbDati = dirCassa + QStringLiteral("dati.mdb");
    records::PercorsiCassa.fileAxon = dirCassa + QStringLiteral("axon/scontrino.tx");
    records::ImpostazioniCassa.codutente = 1;
    records::ImpostazioniCassa.nrcassa = 1;
    records::ImpostazioniCassa.bannoc = system::oggi().year();
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::epsonFp81;
    records::ImpostazioniCassa.largDisplay = 20;
    records::ImpostazioniCassa.largScontrino = 32;
    records::OperatoreCorrente.codcommesso = operatore;
    records::OperatoreCorrente.dsccommesso = nome;
}

// The kill tests' child: the test program run again on one disabled test of
// its own, in the installation `dirCassa`, told through the environment
// variable `variabile`.
inline void avviaFiglio(QProcess& figlio, const char* variabile, const QString& dirCassa,
                        const QString& filtro) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(variabile), dirCassa);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    figlio.setProcessEnvironment(ambiente);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=") + filtro});
}

// Waits until the child has written "PRONTO" (or has ended, or 20 s have
// passed), keeping what it wrote in `uscita`; true when it has.
inline bool attendiPronto(QProcess& figlio, QByteArray& uscita) {
    const QDeadlineTimer limite(20000);
    while (!uscita.contains("PRONTO") && !limite.hasExpired() &&
           figlio.state() == QProcess::Running) {
        figlio.waitForReadyRead(100);
        uscita += figlio.readAllStandardOutput();
    }
    return uscita.contains("PRONTO");
}

// In the child: the session on the installation `variabile` names and the
// sales screen shown on it; nullptr when the program is not a child.
inline ven02c* schermoDelFiglio(const char* variabile) {
    const QString dirCassa = qEnvironmentVariable(variabile);
    if (dirCassa.isEmpty())
        return nullptr;
    system::impostaOrologio(momentoDiProva(), false);
    system::impostaCartellaConf(dirCassa);
    sessione(dirCassa);
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    return &s;
}

// A line to ring up: what its producer puts into RigaCorrente.
struct Voce {
    int tipo = records::TipoRecord::rigaArticolo;
    QString ean;
    QString descrizione;
    std::int64_t prezzo = 0; // cents
    double quantita = 1;
    int codrep = 1;
};

// Fills RigaCorrente and appends the line through the screen's movim.
inline void scrivi(ven02c& schermo, const Voce& v, bool modoSconto = false) {
    records::RigaCorrente.tiporecord = v.tipo;
    records::RigaCorrente.eanrig = v.ean;
    records::RigaCorrente.descrizioneRiga = v.descrizione;
    records::RigaCorrente.prezzoRiga = v.prezzo;
    records::RigaCorrente.quantitaRiga = v.quantita;
    records::RigaCorrente.codrep = v.codrep;
    schermo.inCorso.modoSconto = modoSconto;
    schermo.movim();
    schermo.inCorso.modoSconto = false;
}

// An article of the demo catalogue at 1,00, numbered in its description.
inline Voce articolo(int n, std::int64_t prezzo = 100) {
    return {records::TipoRecord::rigaArticolo,
            QStringLiteral("8001234000011"),
            QStringLiteral("RIGA %1").arg(n),
            prezzo,
            1,
            1};
}

// A row of the journal, field name -> value.
using Riga = std::map<std::string, db::Valore, std::less<>>;

inline std::vector<Riga> leggiRighe(db::Database& db, const std::string& dove = "1 = 1",
                                    const db::Parametri& parametri = {}) {
    std::vector<Riga> righe;
    db::Query q(db, "SELECT * FROM movimenti WHERE " + dove + " ORDER BY bannoc, bnumer, bns",
                parametri);
    while (q.next()) {
        Riga r;
        for (int i = 0; i < q.numeroCampi(); ++i)
            r[q.nomeCampo(i).toStdString()] = q.valore(i);
        righe.push_back(std::move(r));
    }
    return righe;
}

// The till started in `cartella` (its "drive", the current folder) for as
// long as this lives; the folder before comes back after.
class CartellaCassa {
public:
    explicit CartellaCassa(const QString& cartella) : prima_(QDir::currentPath()) {
        EXPECT_TRUE(QDir::setCurrent(cartella)) << cartella.toStdString();
    }
    ~CartellaCassa() { QDir::setCurrent(prima_); }
    CartellaCassa(const CartellaCassa&) = delete;
    CartellaCassa& operator=(const CartellaCassa&) = delete;

private:
    QString prima_;
};

// As the operator does it: LOGIN on the login screen with the operator
// `codice` and `password`, then VENDITA on the home screen. The sales screen,
// or nullptr when the login or VENDITA did not open it.
inline ven02c* entraInVendita(const QString& codice, const QString& password) {
    com02& login = forms::schermo<com02>();
    login.show();
    login.DBCombo1->setBoundText(codice);
    QTest::keyClicks(login.passw, password);
    login.Command4->click();
    if (!forms::formCaricato<main>())
        return nullptr;
    forms::schermo<main>().vendita->click();
    return forms::formCaricato<ven02c>() ? &forms::schermo<ven02c>() : nullptr;
}

class SalesTest : public ::testing::Test {
public:
    void SetUp() override {
        system::impostaOrologio(momentoDiProva());
        installazione_ = std::make_unique<InstallazioneTemporanea>(true);
        ASSERT_TRUE(installazione_->valida()) << installazione_->errore().toStdString();
        sessione(installazione_->dirCassa());
    }

    void TearDown() override {
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        records::azzeraRecord();
        system::ripristinaOrologio();
    }

    // The sales screen, loaded and shown as VENDITA shows it.
    ven02c& apri() {
        ven02c& s = forms::schermo<ven02c>();
        s.show();
        return s;
    }
    // Unloads the screen and lets it go, as ESCI does.
    void chiudi() {
        if (forms::formCaricato<ven02c>())
            forms::schermo<ven02c>().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<db::Database> database() const {
        return db::Database::apri(installazione_->percorsoDatabase());
    }

    // A journal row written straight into the table (an earlier run's lines).
    void inserisci(int bnumer, int bns, const char* bflag3 = "P", db::Valore bflag1 = {},
                   db::Valore bflag2 = {}, int progressivo = 1, db::Valore tessera = {},
                   int bannoc = 0, const QDate& giorno = {}) {
        database()->exec(
            "INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
            " codutente, tiporecord, totrig, sconto, descrizione, desoff, codrep, desrep,"
            " eanrig, operatore, tessera, progressivo, bflag3, bflag1, bflag2)"
            " VALUES (?, ?, ?, ?, '09:00:00', 1, 1, 1, 3, 1, 0, ?, '', 1, 'BAR',"
            " '8001234000011', 2, ?, ?, ?, ?, ?)",
            {bns, bannoc ? bannoc : records::ImpostazioniCassa.bannoc, bnumer,
             giorno.isValid() ? giorno : system::oggi(), QStringLiteral("RIGA %1").arg(bns),
             tessera, progressivo, bflag3, bflag1, bflag2});
    }

    std::unique_ptr<InstallazioneTemporanea> installazione_;
};

// A fixture `Base` (SalesTest or one made from it) started as the program
// starts: in the till's folder, with the records of a fresh program, so that
// the test logs in on the login screen.
template <class Base = SalesTest> class AvvioCassa : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        cartella_.emplace(this->installazione_->cartella());
        records::azzeraRecord();
    }
    void TearDown() override {
        Base::TearDown();
        cartella_.reset();
    }
    std::optional<CartellaCassa> cartella_;
};

} // namespace orvella::test
