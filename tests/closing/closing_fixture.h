#pragma once
// The closing's tests on a temporary demo installation: the sales fixture
// (session of the demo cashier, operator 2, clock on 14 March 2026, a
// Saturday) with journal lines written through the real append, and the
// journal, customers, departments and operators read back.

#include "printing/axon/axon_driver.h"
#include "printing/print_state.h"
#include "printing/unprinted_notice.h"
#include "sales/journal.h"
#include "sales/sales_fixture.h"
#include "support/axon_driver_standin.h"
#include "support/modal_helper.h"
#include "support/printer_type_text.h"
#include "support/test_printer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace orvella::test {

// A journal line of receipt `bnumer` written through the journal's append.
inline void rigaGiornale(db::Database& db, int bnumer, int tipo, const QString& ean,
                         std::int64_t prezzo, double quantita = 1, int codrep = 0,
                         const QString& desrep = QStringLiteral(" "),
                         const QString& descrizione = QStringLiteral("RIGA")) {
    sales::RigaMovimento r;
    r.bannoc = records::ImpostazioniCassa.bannoc;
    r.bnumer = bnumer;
    r.bdator = system::oggi();
    r.bora = QTime(10, 30);
    r.prezzo = prezzo;
    r.quantita = quantita;
    r.codutente = 1;
    r.tiporecord = tipo;
    r.totrig = sales::importoRiga(quantita, prezzo);
    r.descrizione = descrizione;
    r.codrep = codrep;
    r.desrep = desrep;
    r.eanrig = ean.leftJustified(13, u' ', true);
    r.operatore = 2;
    r.progressivo = bnumer;
    sales::appendiRiga(db::Database::apri(db.percorso()), r);
}

// Another program's writes to the database at `percorso` (the sqlite3 tool,
// the fiscal closing): `sql` run on a plain connection of its own.
inline void scriveAltroProgramma(const QString& percorso, const char* sql) {
    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open(percorso.toUtf8().constData(), &altro), SQLITE_OK);
    char* errore = nullptr;
    EXPECT_EQ(sqlite3_exec(altro, sql, nullptr, nullptr, &errore), SQLITE_OK)
        << (errore ? errore : "");
    sqlite3_free(errore);
    sqlite3_close(altro);
}

// The lines of a receipt as "<kind>:<cents>" joined by blanks, in line order.
inline std::string righeComeTesto(db::Database& db, int bnumer, bool soloChiusura = false) {
    std::string t;
    db::Query q(db,
                "SELECT tiporecord, totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                " AND tiporecord > ? ORDER BY bns",
                {bnumer, records::ImpostazioniCassa.bannoc, soloChiusura ? 10 : -1});
    while (q.next())
        t += (t.empty() ? "" : " ") + std::to_string(q.valore(0).intero()) + ":" +
             std::to_string(q.valore(1).centesimi());
    return t;
}

// The message of a receipt closed and recorded whose print could not be sent.
inline void controllaNonStampato(const QString& testo, int bnumer) {
    EXPECT_TRUE(testo.startsWith(QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è chiuso e "
                                                "registrato, ma non è stato stampato: ")
                                     .arg(bnumer)))
        << testo.toStdString();
    EXPECT_TRUE(testo.endsWith("Per stamparlo usare GESTIONE PROBLEMI, Ristampa fiscale..."))
        << testo.toStdString();
}

// The printers of the kill tests' three types, for `installazione`: the
// serial test printer on port 2, the AXON driver's stand-in taking the
// command file, started as the till starts it.
class StampantiDelFiglio {
public:
    explicit StampantiDelFiglio(const InstallazioneTemporanea& installazione)
        : cartella_(installazione.cartella()),
          driver(printing::axon::percorsoDriver(installazione.cartella()),
                 installazione.dirCassa() + QStringLiteral("axon/scontrino.tx")) {
        EXPECT_TRUE(seriale.pronta()) << seriale.errore().toStdString();
        seriale.installaComePorta(2);
        QDir().mkpath(installazione.dirCassa() + QStringLiteral("axon"));
        avviaDriver();
    }
    bool pronte() const { return seriale.pronta() && avviato_; }

    // The driver started again, as the login starts it (the fiscal reprint
    // of the other types ends it).
    void avviaDriver() {
        printing::axon::terminaProcessi(cartella_,
                                        {QString::fromLatin1(printing::axon::nomeDriver)});
        QString errore;
        avviato_ = printing::axon::avviaDriverAxon(driver.percorso(), &errore);
        EXPECT_TRUE(avviato_) << errore.toStdString();
    }

private:
    QString cartella_;

public:
    TestPrinter seriale;
    DriverAxonFinto driver;

private:
    bool avviato_ = false;
};

// Starts the child (avviaFiglio) with printer type `tipo` in the environment
// variable `variabileTipo`, and waits for its "PRONTO" (attendiPronto);
// false, with what it wrote on its error output, when it did not say it.
inline ::testing::AssertionResult figlioPronto(QProcess& figlio, const char* variabileTipo,
                                               records::TipoPorta tipo, const char* variabile,
                                               const QString& dirCassa, const QString& filtro,
                                               QByteArray& uscita) {
    qputenv(variabileTipo, records::testoTipoPorta(tipo).toLatin1());
    avviaFiglio(figlio, variabile, dirCassa, filtro);
    if (!figlio.waitForStarted(10000))
        return ::testing::AssertionFailure() << "the child did not start";
    if (!attendiPronto(figlio, uscita))
        return ::testing::AssertionFailure() << figlio.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// SIGKILL, then what the child had written is added to `uscita`.
inline ::testing::AssertionResult uccidi(QProcess& figlio, QByteArray& uscita) {
    figlio.kill();
    if (!figlio.waitForFinished(10000))
        return ::testing::AssertionFailure() << "the child did not end";
    uscita += figlio.readAllStandardOutput();
    return ::testing::AssertionSuccess();
}

// Reads what the child writes until it has written `segno` `quante` times
// (or has ended, or 20 s have passed), keeping it in `uscita`.
inline void attendiSegno(QProcess& figlio, QByteArray& uscita, const char* segno,
                         qsizetype quante) {
    const QDeadlineTimer limite(20000);
    while (uscita.count(segno) < quante && !limite.hasExpired() &&
           figlio.state() == QProcess::Running) {
        figlio.waitForReadyRead(1);
        uscita += figlio.readAllStandardOutput();
    }
}

// What each dialog showed, its texts joined.
inline QStringList testiVisti(const testing::ModalHelper& dialoghi) {
    QStringList testi;
    for (const auto& d : dialoghi.seen())
        testi << d.texts.join(u' ');
    return testi;
}

// The sales screen as the next start shows it after a kill, opened by
// `apri`: the documents left marked "not yet printed" are told, each by its
// number, in one message.
template <class Apri> ven02c& apriDopoUccisione(db::Database& db, Apri apri) {
    const auto segnati = printing::leggiStatoStampa(db, 1).daStampare;
    if (segnati.empty())
        return apri();
    testing::ModalHelper dialoghi;
    dialoghi.press("OK");
    ven02c& s = apri();
    dialoghi.verify();
    const QStringList testi = testiVisti(dialoghi);
    EXPECT_EQ(testi.size(), 1);
    for (const printing::DocumentoDaStampare& d : segnati)
        EXPECT_TRUE(testi.value(0).contains(printing::nomeDocumento(d)))
            << testi.value(0).toStdString();
    EXPECT_TRUE(testi.value(0).contains("GESTIONE PROBLEMI, Ristampa fiscale"))
        << testi.value(0).toStdString();
    return s;
}

// A close on a working printer by `chiudi`: the documents still waiting
// from before are told after it, and the operator reads it and goes on.
template <class Chiudi> void chiudiConIDaStampare(db::Database& db, Chiudi chiudi) {
    const auto segnati = printing::leggiStatoStampa(db, 1).daStampare;
    testing::ModalHelper dialoghi(30000);
    if (!segnati.empty())
        dialoghi.press("OK");
    chiudi();
    dialoghi.verify();
    for (const printing::DocumentoDaStampare& d : segnati)
        EXPECT_TRUE(testiVisti(dialoghi).value(0).contains(printing::nomeDocumento(d)))
            << testiVisti(dialoghi).value(0).toStdString();
}

// GESTIONE PROBLEMI -> Ristampa fiscale, on a working printer, prints every
// document still waiting (the operator holds the reprint right): Yes to its
// question, and for each one the till stopped printing, No to "is it out
// whole?" (the paper is checked: it is not). False when nothing waited.
inline bool stampaIDaStampare(ven02c& s, db::Database& db) {
    const auto segnati = printing::leggiStatoStampa(db, 1).daStampare;
    if (segnati.empty())
        return false;
    if (!s.funzioni2->isVisible())
        s.funz->click();
    s.info->click();
    testing::ModalHelper dialoghi(30000);
    dialoghi.press("Yes");
    for (const printing::DocumentoDaStampare& d : segnati)
        if (!d.fallito)
            dialoghi.press("No");
    s.ristampa->click();
    dialoghi.verify();
    EXPECT_EQ(testiVisti(dialoghi).value(0).startsWith("Sei sicuro di voler stampare"), true)
        << testiVisti(dialoghi).value(0).toStdString();
    EXPECT_TRUE(printing::leggiStatoStampa(db, 1).daStampare.empty()) << "every one printed";
    s.Command7->click();
    return true;
}

// Documents an earlier child left unprinted are told at the child's start:
// the operator reads it and goes on. The answer is armed while the child's
// screen opens (none when nothing was left unprinted); `variabile` names the
// environment variable of the child's till folder.
inline std::unique_ptr<testing::ModalHelper> avvisoAllAvvioDelFiglio(const char* variabile) {
    const QString dirCassa = qEnvironmentVariable(variabile);
    if (dirCassa.isEmpty() ||
        printing::leggiStatoStampa(*db::Database::apri(dirCassa + QStringLiteral("dati.mdb")), 1)
            .daStampare.empty())
        return nullptr;
    auto avviso = std::make_unique<testing::ModalHelper>();
    avviso->press("OK");
    return avviso;
}

} // namespace orvella::test
