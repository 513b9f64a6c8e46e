// The rows that every installation comes with.

#include "core/db/schema_names.h"
#include "core/password/password.h"
#include "lettura.h"
#include "platform/system/clock.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>

using orvella::test::InstallazioneTemporanea;
using orvella::test::Lettura;

namespace {

// Checks the starting contents of the till's tables in an installation made without demo data. The
// installation is created once for the suite, and SetUp() stops a test at once if that failed. The
// tests then open their own read-only connection through db() and compare rows with literal
// values, so they can run in any order. The password given here as a number is the one that the
// supervisor test checks against the stored hashes, so the two must change together.
class RigheInstallate : public orvella::test::InstallazioneCondivisa<false, 24680> {};

TEST_F(RigheInstallate, TheTillRecordIsFilledAndClosed) {
    const Lettura lettura = db();
    // valore() reads the first row of a result, so the queries below, which have no WHERE, are
    // meaningful just because there is a single row.
    ASSERT_EQ(lettura.valore("SELECT count(*) FROM utenti").toInt(), 1);
    // An invalid QVariant stands for NULL, as it does in the values that Lettura returns.
    struct Caso {
        const char* campo;
        QVariant atteso;
    } casi[] = {
        {"codutente", 1},        {"tipoporta", "1"},         {"nrcassa", 1},
        {"codneg", 0},           {"nomedbrete", QVariant()}, {"tastVirt", "S"},
        {"tessera", QVariant()}, {"statocassa", "C"},        {"statoscontrino", "C"},
        {"codcommesso", 0},
    };
    for (const Caso& caso : casi) {
        const QVariant valore = lettura.valore(
            QStringLiteral("SELECT \"%1\" FROM utenti").arg(QString::fromUtf8(caso.campo)));
        // NULL and an empty text both turn into "", so validity is compared separately from the
        // text.
        EXPECT_EQ(valore.isValid(), caso.atteso.isValid()) << caso.campo;
        // Comparing as texts lets the int 1 of the table match the 64-bit integer that Lettura
        // reads: both become "1".
        EXPECT_EQ(valore.toString(), caso.atteso.toString()) << caso.campo;
    }
    EXPECT_FALSE(lettura.valore("SELECT dscutente FROM utenti").toString().trimmed().isEmpty());
    // Every other field holds a value: the screens read them as texts.
    for (const QString& campo : lettura.colonna("SELECT name FROM pragma_table_info('utenti') "
                                                "WHERE name NOT IN ('nomedbrete', 'tessera')")) {
        // An empty text passes here; NULL does not.
        EXPECT_TRUE(
            lettura.valore(QStringLiteral("SELECT \"%1\" FROM utenti").arg(campo)).isValid())
            << campo.toStdString();
    }
}

TEST_F(RigheInstallate, DeviceRowsOneToFive) {
    const Lettura lettura = db();
    // The first index below is the row, starting from 0, and the second the column in the order of
    // this SELECT. So righe[1][1] is param1 of device 2 and righe[4][2] is param2 of device 5.
    const auto righe =
        lettura.righe("SELECT codCom, param1, param2 FROM comunicazioni ORDER BY codCom");
    // This has to stop the test, because the lines below index five rows without checking.
    ASSERT_EQ(righe.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(righe[i][0].toInt(), i + 1);
    }
    EXPECT_EQ(righe[1][1].toString(), "N"); // USB scanner
    EXPECT_EQ(righe[2][2].toInt(), 0);      // no scanner port
    EXPECT_EQ(righe[3][2].toInt(), 20);     // customer display
    EXPECT_EQ(righe[4][2].toInt(), 32);     // receipt line
    // The printer port is one that the settings screen offers.
    EXPECT_EQ(
        lettura.valore("SELECT descPorta FROM porte WHERE codPorta = ?", {righe[0][2].toInt()})
            .toString(),
        "COM1");
}

TEST_F(RigheInstallate, PortsAndYearsCoverThisTill) {
    const Lettura lettura = db();
    // Just the first two ports are fixed; the table may offer more after them.
    EXPECT_EQ(lettura.colonna("SELECT descPorta FROM porte").mid(0, 2),
              (QStringList{"COM1", "COM2"}));
    const int anno = orvella::system::oggi().year();
    // If oggi() falls in 2030, the years looked up are 2029, 2030, 2031 and 2040. A count of
    // exactly 1 rejects a duplicate year as well as a missing one.
    for (int a : {anno - 1, anno, anno + 1, anno + 10}) {
        EXPECT_EQ(lettura.valore("SELECT count(*) FROM anni WHERE anno = ?", {a}).toInt(), 1) << a;
    }
}

TEST_F(RigheInstallate, OnlyTheSupervisorWithEveryRightAndHashedPassword) {
    const Lettura lettura = db();
    // With operator 1 as the sole row, the queries below need no WHERE to be about the supervisor.
    ASSERT_EQ(lettura.colonna("SELECT codcommesso FROM commessi"), QStringList{"1"});
    // The names come from the header's own list, so a right added there is checked here without
    // changing this test.
    for (const char* diritto : orvella::db::commessi::diritti) {
        EXPECT_EQ(
            lettura
                .valore(
                    QStringLiteral("SELECT \"%1\" FROM commessi").arg(QString::fromUtf8(diritto)))
                .toString(),
            "1")
            << diritto;
    }
    for (const char* contatore : {"tot_scontrini", "tot_scontrini_annullati", "tot_incasso"}) {
        EXPECT_EQ(lettura.valore(QStringLiteral("SELECT %1 FROM commessi").arg(contatore)).toInt(),
                  0)
            << contatore;
    }
    using namespace orvella::password;
    // The operator has two stored hashes, one for the login and one for the whole password, and
    // verificaIntera() is given both.
    const QString login = lettura.valore("SELECT password FROM commessi").toString();
    const QString intera = lettura.valore("SELECT password_intera FROM commessi").toString();
    EXPECT_TRUE(eHash(login));
    EXPECT_TRUE(eHash(intera));
    EXPECT_FALSE(login.contains("24680"));
    EXPECT_TRUE(verificaLogin(login, "24680").valida);
    EXPECT_TRUE(verificaIntera(intera, login, "24680").valida);
    // The wrong passwords are near misses: 2468 lacks the last digit and 246800 has one too many,
    // so a comparison of just the common beginning would be caught.
    EXPECT_FALSE(verificaLogin(login, "2468").valida);
    EXPECT_FALSE(verificaIntera(intera, login, "246800").valida);
}

TEST_F(RigheInstallate, RulesOneToFiveNoneInForce) {
    const Lettura lettura = db();
    // The euro sign is outside ASCII, so those two names are built explicitly from UTF-8.
    EXPECT_EQ(lettura.colonna("SELECT descrizione FROM funzioni ORDER BY codice"),
              (QStringList{"SOGLIA PUNTI", "SCONTO TOT. %", QString::fromUtf8("SCONTO TOT. €"),
                           "SCONTO ART. %", QString::fromUtf8("SCONTO ART. €")}));
    // The list above has already fixed the number of rules at five, so a count of 5 here means
    // that none has a threshold or a date.
    EXPECT_EQ(lettura
                  .valore("SELECT count(*) FROM funzioni WHERE soglia = 0 AND data_in IS NULL "
                          "AND data_fi IS NULL")
                  .toInt(),
              5);
}

TEST_F(RigheInstallate, InformationRowsOneToEleven) {
    const Lettura lettura = db();
    EXPECT_EQ(lettura.colonna("SELECT descrizione FROM info ORDER BY codInfo"),
              (QStringList{"CHIUSURA FISCALE", "AGGIORN. ORVELLA", "ARTICOLI", "OFFERTE", "REPARTI",
                           "COMMESSI", "TESSERE", "ALIQUOTE", "UTENTE", "INFO", "COMANDI"}));
    for (const QString& quando : lettura.colonna("SELECT dataOra FROM info")) {
        // The parse needs the whole text to fit the pattern, so a "T" between date and time fails.
        // A NULL reaches this line as an empty text and fails too.
        EXPECT_TRUE(QDateTime::fromString(quando, "yyyy-MM-dd HH:mm:ss").isValid())
            << quando.toStdString();
    }
    EXPECT_EQ(lettura.valore("SELECT sum(par1) FROM info").toInt(), 0);
}

TEST_F(RigheInstallate, DepartmentOneAndNothingElse) {
    const Lettura lettura = db();
    // colonna() returns texts, hence "1" for an INTEGER column.
    EXPECT_EQ(lettura.colonna("SELECT reparto FROM reparti"), QStringList{"1"});
    EXPECT_EQ(lettura.valore("SELECT prezzo FROM reparti").toDouble(), 0.0);
    for (const char* tabella :
         {"movimenti", "venmo", "totali", "codean", "aliquote", "clienti", "offerte"}) {
        // SQL parameters can stand for values but not for table names, so the name is put into the
        // text of the query.
        EXPECT_EQ(lettura.valore(QStringLiteral("SELECT count(*) FROM %1").arg(tabella)).toInt(), 0)
            << tabella;
    }
}

} // namespace
