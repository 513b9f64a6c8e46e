#pragma once
// The sales screen on a temporary demo installation: the records of a
// logged-in session (the demo cashier, operator 2), the till's clock set to a
// fixed moment, helpers to ring up lines through the real movim and to read
// the journal back.

#include "platform/system/clock.h"
#include "sales/sales_screen.h"
#include "shell/db/query.h"
#include "shell/records/records.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace orvella::test {

// Saturday 14 March 2026, 10:30.
inline QDateTime momentoDiProva() {
    return QDateTime(QDate(2026, 3, 14), QTime(10, 30));
}

// The records a login and the home screen's load leave for the sales screen.
inline void sessione(const QString& dirCassa, int operatore = 2,
                     const QString& nome = QStringLiteral("CASSIERE")) {
    PercorsiCassa.dirCassa = dirCassa;
    PercorsiCassa.dbDati = dirCassa + QStringLiteral("dati.mdb");
    PercorsiCassa.fileAxon = dirCassa + QStringLiteral("axon/scontrino.tx");
    ImpostazioniCassa.codutente = 1;
    ImpostazioniCassa.nrcassa = 1;
    ImpostazioniCassa.bannoc = orologio::oggi().year();
    ImpostazioniCassa.tipoporta = TipoPorta::epsonFp81;
    ImpostazioniCassa.largDisplay = 20;
    ImpostazioniCassa.largScontrino = 32;
    OperatoreCorrente.codcommesso = operatore;
    OperatoreCorrente.dsccommesso = nome;
}

// A line to ring up: what its producer puts into RigaCorrente.
struct Voce {
    int tipo = TipoRecord::rigaArticolo;
    QString ean;
    QString descrizione;
    std::int64_t prezzo = 0; // cents
    double quantita = 1;
    int codrep = 1;
};

// Fills RigaCorrente and appends the line through the screen's movim.
inline void scrivi(ven02c& schermo, const Voce& v, bool modoSconto = false) {
    RigaCorrente.tiporecord = v.tipo;
    RigaCorrente.eanrig = v.ean;
    RigaCorrente.descrizioneRiga = v.descrizione;
    RigaCorrente.prezzoRiga = v.prezzo;
    RigaCorrente.quantitaRiga = v.quantita;
    RigaCorrente.codrep = v.codrep;
    schermo.modoSconto = modoSconto;
    schermo.movim();
    schermo.modoSconto = false;
}

// An article of the demo catalogue at 1,00, numbered in its description.
inline Voce articolo(int n, std::int64_t prezzo = 100) {
    return {TipoRecord::rigaArticolo,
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

class SalesTest : public ::testing::Test {
public:
    void SetUp() override {
        orologio::imposta(momentoDiProva());
        installazione_ = std::make_unique<InstallazioneTemporanea>(true);
        ASSERT_TRUE(installazione_->valida()) << installazione_->errore().toStdString();
        sessione(installazione_->dirCassa());
    }

    void TearDown() override {
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        azzeraRecord();
        orologio::ripristina();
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
            {bns, bannoc ? bannoc : ImpostazioniCassa.bannoc, bnumer,
             giorno.isValid() ? giorno : orologio::oggi(), QStringLiteral("RIGA %1").arg(bns),
             tessera, progressivo, bflag3, bflag1, bflag2});
    }

    std::unique_ptr<InstallazioneTemporanea> installazione_;
};

} // namespace orvella::test
