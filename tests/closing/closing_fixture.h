#pragma once
// The closing's tests on a temporary demo installation: the sales fixture
// (session of the demo cashier, operator 2, clock on 14 March 2026, a
// Saturday) with journal lines written through the real append, and the
// journal, customers, departments and operators read back.

#include "printing/axon/axon_driver.h"
#include "printing/print_state.h"
#include "sales/journal.h"
#include "sales/sales_fixture.h"
#include "support/axon_driver_standin.h"
#include "support/modal_helper.h"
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
    EXPECT_TRUE(testo.endsWith("Per stamparlo usare GESTIONE PROBLEMI...")) << testo.toStdString();
}

// The printers of the kill tests' three types, for `installazione`: the
// serial test printer on port 2, the AXON driver's stand-in taking the
// command file, started as the till starts it.
class StampantiDelFiglio {
public:
    explicit StampantiDelFiglio(const InstallazioneTemporanea& installazione)
        : driver(printing::axon::percorsoDriver(installazione.cartella()),
                 installazione.dirCassa() + QStringLiteral("axon/scontrino.tx")) {
        EXPECT_TRUE(seriale.pronta()) << seriale.errore().toStdString();
        seriale.installaComePorta(2);
        QDir().mkpath(installazione.dirCassa() + QStringLiteral("axon"));
        QString errore;
        avviato_ = printing::axon::avviaDriverAxon(driver.percorso(), &errore);
        EXPECT_TRUE(avviato_) << errore.toStdString();
    }
    bool pronte() const { return seriale.pronta() && avviato_; }

    TestPrinter seriale;
    DriverAxonFinto driver;

private:
    bool avviato_ = false;
};

// Starts the child (avviaFiglio) with printer type `tipo` in the environment
// variable `variabileTipo`, and waits for its "PRONTO" (attendiPronto);
// false, with what it wrote on its error output, when it did not say it.
inline ::testing::AssertionResult figlioPronto(QProcess& figlio, const char* variabileTipo,
                                               const char* tipo, const char* variabile,
                                               const QString& dirCassa, const QString& filtro,
                                               QByteArray& uscita) {
    qputenv(variabileTipo, tipo);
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

// The sales screen as the next start shows it after a kill, opened by
// `apri`: a receipt left marked "not yet printed" is told, by its number.
template <class Apri> ven02c& apriDopoUccisione(db::Database& db, Apri apri) {
    const auto segnato = printing::leggiStatoStampa(db, 1).daStampare;
    if (!segnato)
        return apri();
    testing::ModalHelper dialoghi;
    dialoghi.press("OK");
    ven02c& s = apri();
    dialoghi.verify();
    EXPECT_EQ(dialoghi.seen().size(), 1);
    if (!dialoghi.seen().isEmpty()) {
        EXPECT_TRUE(dialoghi.seen()[0].texts.join(u' ').contains(
            QStringLiteral("Lo scontrino numero %1 ").arg(segnato->bnumer)))
            << dialoghi.seen()[0].texts.join(u' ').toStdString();
    }
    return s;
}

// A receipt an earlier child left unprinted is told at the child's start:
// the operator reads it and goes on. The answer is armed while the child's
// screen opens (none when nothing was left unprinted); `variabile` names the
// environment variable of the child's till folder.
inline std::unique_ptr<testing::ModalHelper> avvisoAllAvvioDelFiglio(const char* variabile) {
    const QString dirCassa = qEnvironmentVariable(variabile);
    if (dirCassa.isEmpty() ||
        !printing::leggiStatoStampa(*db::Database::apri(dirCassa + QStringLiteral("dati.mdb")), 1)
             .daStampare)
        return nullptr;
    auto avviso = std::make_unique<testing::ModalHelper>();
    avviso->press("OK");
    return avviso;
}

} // namespace orvella::test
