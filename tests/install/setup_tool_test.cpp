// orvella-setup end to end: the built program, its password on standard
// input, its exit status and messages.

#include "core/password/password.h"
#include "installazione.h"
#include "lettura.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

using orvella::test::Lettura;

namespace {

// The status stays -1 when the program never started or crashed. A process that ends normally
// reports no negative status, so -1 cannot pass for one of the expected 0, 1 or 2.
struct Uscita {
    int stato = -1;
    QString errori;
    QString uscita;
};

// Gives the program its whole input at once through a pipe, not a terminal, then collects both
// output channels. The tests that need a terminal go through alTerminale() instead.
Uscita esegui(const QStringList& argomenti, const QByteArray& ingresso) {
    QProcess programma;
    programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-setup"), argomenti);
    if (!programma.waitForStarted(10000)) {
        return {};
    }
    programma.write(ingresso);
    // Closing the channel gives the program its end of input once the bytes are written. Without
    // it, input with no line end, such as "55", or no input at all could leave the program waiting
    // for more.
    programma.closeWriteChannel();
    programma.waitForFinished(60000);
    // exitCode() means something only after a normal exit, so a crash is reported as -1.
    return {programma.exitStatus() == QProcess::NormalExit ? programma.exitCode() : -1,
            QString::fromLocal8Bit(programma.readAllStandardError()),
            QString::fromLocal8Bit(programma.readAllStandardOutput())};
}

QString database(const QTemporaryDir& cartella) {
    // The file name is appended without a separator, so this relies on dirCassa() returning a path
    // that ends with one.
    return orvella::installazione::dirCassa(cartella.path()) + "dati.mdb";
}

// Every row of every table of the database, as text, but the supervisor's
// two password hashes.
QStringList contenuto(const QString& percorso) {
    const Lettura db(percorso);
    QStringList righe;
    // Sorting the table names keeps two snapshots comparable line by line. The rows below are read
    // without an ORDER BY, so equal snapshots also mean that the rows still come in the same
    // order.
    for (const QString& tabella :
         db.colonna("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const QStringList colonne = db.colonna("SELECT name FROM pragma_table_info(?)", {tabella});
        for (const QVariantList& riga : db.righe("SELECT * FROM \"" + tabella + "\"")) {
            QStringList campi;
            // Masks just the row with codcommesso 1 in commessi, and there each column whose name
            // starts with "password", which covers both password and password_intera. The other
            // operators' hashes stay in the text, so a change to one of them makes the snapshots
            // differ.
            const bool supervisore =
                tabella == "commessi" && riga.value(colonne.indexOf("codcommesso")).toInt() == 1;
            for (int c = 0; c < riga.size(); ++c)
                campi << (supervisore && colonne.value(c).startsWith("password")
                              ? QStringLiteral("(hash)")
                              : riga[c].toString());
            righe << tabella + ": " + campi.join('|');
        }
    }
    return righe;
}

// Whether the supervisor's stored hashes take `password` at the login and
// at the supervisor check.
bool passwordDelSupervisore(const QString& percorso, const QString& password) {
    const Lettura db(percorso);
    const QString login =
        db.valore("SELECT password FROM commessi WHERE codcommesso = 1").toString();
    const QString intera =
        db.valore("SELECT password_intera FROM commessi WHERE codcommesso = 1").toString();
    // The login check reads the first column alone, while the supervisor check takes both stored
    // values. A change that updated one column and left the other would make the two results
    // differ.
    const bool alLogin = orvella::password::verificaLogin(login, password).valida;
    const bool allaVerifica = orvella::password::verificaIntera(intera, login, password).valida;
    // The two checks have to agree on a wrong password as well as on the right one. A disagreement
    // fails the test here, even when the caller expects false.
    EXPECT_EQ(alLogin, allaVerifica) << password.toStdString();
    // True also requires password_intera to be recognised as a hash, so a value stored in another
    // form gives false even if both checks accept it.
    return alLogin && allaVerifica && orvella::password::eHash(intera);
}

// Command lines the tool refuses: each with its exit status and a word of
// its message.
struct Rifiuto {
    QStringList argomenti;
    // An empty string closes the input at once, with no line at all; "\n" is an empty line. The
    // two cases get different messages.
    const char* ingresso;
    // In the tables below, 2 goes with a refused command line or password and 1 with an
    // installation the tool cannot work on.
    int stato;
    // Looked for in standard error, with case respected.
    const char* messaggio;
};
// Uses EXPECT throughout, so one row that fails does not hide the result of the rows after it.
void rifiutati(const std::vector<Rifiuto>& rifiuti) {
    for (const Rifiuto& r : rifiuti) {
        const Uscita uscita = esegui(r.argomenti, r.ingresso);
        EXPECT_EQ(uscita.stato, r.stato) << r.argomenti.join(' ').toStdString();
        EXPECT_TRUE(uscita.errori.contains(r.messaggio)) << uscita.errori.toStdString();
    }
}

TEST(SetupTool, CreatesAnInstallationFromAPipedPassword) {
    // The three inputs end in a line feed, in a carriage return and line feed, and in nothing. The
    // password that must work afterwards is the same digits without the line end: "987654\r\n" has
    // to give 987654.
    struct Caso {
        bool demo;
        const char* ingresso;
        const char* password;
    } casi[] = {{true, "1234\n", "1234"}, {false, "987654\r\n", "987654"}, {false, "55", "55"}};
    for (const Caso& caso : casi) {
        QTemporaryDir cartella;
        QStringList argomenti{cartella.path()};
        if (caso.demo) {
            argomenti.prepend("--demo");
        }
        const Uscita uscita = esegui(argomenti, caso.ingresso);
        // Stops here on failure, because everything below reads the database and links that a
        // successful run leaves.
        ASSERT_EQ(uscita.stato, 0) << uscita.errori.toStdString();
        const Lettura db(orvella::installazione::dirCassa(cartella.path()) + "dati.mdb");
        const QString hash =
            db.valore("SELECT password FROM commessi WHERE codcommesso = 1").toString();
        EXPECT_TRUE(orvella::password::verificaLogin(hash, caso.password).valida) << caso.ingresso;
        // Rows in codean tell the two kinds of installation apart: some with --demo, none without.
        EXPECT_EQ(db.valore("SELECT count(*) FROM codean").toInt() > 0, caso.demo);
        // The program files, as the software update keeps them: links into
        // the one set in use.
        const QString dir = orvella::installazione::dirCassa(cartella.path());
        // symLinkTarget() gives an absolute path, so the expected side is made absolute too.
        EXPECT_EQ(QFileInfo(dir + "programma").symLinkTarget(),
                  QFileInfo(dir + "programma.installazione").absoluteFilePath());
        for (const char* nome : {"orvella", "chiusura.exe"}) {
            const QFileInfo installato(dir + nome);
            // The link has to pass through programma and not point straight into
            // programma.installazione. Pointing programma at another set then moves both names
            // together.
            EXPECT_EQ(installato.symLinkTarget(), dir + "programma/" + nome);
            // Follows the whole chain: orvella to programma/orvella to
            // programma.installazione/orvella.
            EXPECT_EQ(installato.canonicalFilePath(),
                      QFileInfo(dir + "programma.installazione/" + nome).canonicalFilePath());
            EXPECT_TRUE(installato.isExecutable()) << nome;
            // size() looks through the links, so this compares the installed file itself with the
            // built one.
            EXPECT_EQ(installato.size(), QFileInfo(QString(ORVELLA_BUILD_DIR "/") + nome).size());
        }
    }
}

TEST(SetupTool, RefusesWithAMessageAndItsExitStatus) {
    QTemporaryDir esistente;
    // A real installation, needed by the last row of the table, where a second run must refuse and
    // name the existing database.
    ASSERT_EQ(esegui({esistente.path()}, "1234\n").stato, 0);
    QTemporaryDir vuota;
    rifiutati({
        {{vuota.path()}, "", 2, "password"},
        {{vuota.path()}, "\n", 2, "vuota"},
        {{vuota.path()}, "12ab\n", 2, "cifre"},
        {{}, "1234\n", 2, "Uso"},
        {{vuota.path(), esistente.path()}, "1234\n", 2, "Uso"},
        {{"--supervisor-password", "1234", vuota.path()}, "", 2, "--supervisor-password"},
        {{esistente.path()}, "4321\n", 1, "dati.mdb"},
    });
    // Checked after all the rows, so it covers each refusal that was given this directory: none
    // may leave even the directory of the installation behind.
    EXPECT_FALSE(QFileInfo::exists(orvella::installazione::dirCassa(vuota.path())));
}

// A pseudo-terminal to stand for the operator's terminal.
class Terminale {
public:
    // O_NOCTTY keeps this from becoming the test process's controlling terminal. O_NONBLOCK lets
    // the loop in mostrato() stop when there is nothing left to read, where a blocking read would
    // hang.
    Terminale() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)) {
        // The other end can be opened only after grantpt() and unlockpt(). If a step fails the
        // path stays empty, which alTerminale() checks before it starts the program.
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            slave_ = QString::fromLocal8Bit(ptsname(master_));
        }
    }
    ~Terminale() {
        if (master_ >= 0) {
            close(master_);
        }
    }
    // The object owns the descriptor; a copy would close it a second time.
    Terminale(const Terminale&) = delete;
    Terminale& operator=(const Terminale&) = delete;

    const QString& percorso() const { return slave_; }
    // Bytes written to the master side reach the program as if typed at the keyboard.
    void scrivi(const QByteArray& testo) const {
        (void)!write(master_, testo.data(), testo.size());
    }
    // What the terminal showed (the line discipline's echo).
    QByteArray mostrato() const {
        // Reading consumes the output, so a second call returns just what came since the first.
        // The loop ends on zero or on an error, which is also how an empty non-blocking terminal
        // answers.
        QByteArray tutto;
        char buffer[256];
        for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) {
            tutto.append(buffer, n);
        }
        return tutto;
    }

private:
    int master_;
    QString slave_;
};

// Adds to the caller's errori and searches all of it, so a question that arrived in the same chunk
// as an earlier one is still found. Gives up after about ten seconds.
bool attendiTesto(QProcess& programma, QByteArray& errori, const char* testo) {
    QElapsedTimer tempo;
    tempo.start();
    while (!errori.contains(testo) && tempo.elapsed() < 10000) {
        // This waits on the current read channel, by default standard output, while the questions
        // come on standard error. The short slices make sure that standard error and the clock are
        // looked at regularly anyway.
        programma.waitForReadyRead(100);
        errori += programma.readAllStandardError();
    }
    return errori.contains(testo);
}

// The tool run with `argomenti` at a terminal, answering its question
// `domanda` with 2468 and its "Ripeti" with `seconda`: the exit status. The
// terminal never shows what was typed.
int alTerminale(const QStringList& argomenti, const char* domanda, const QByteArray& seconda) {
    // Declared before the process, so it is destroyed after it and the terminal stays open as long
    // as the program may use it.
    Terminale terminale;
    EXPECT_FALSE(terminale.percorso().isEmpty());
    QProcess programma;
    programma.setStandardInputFile(terminale.percorso());
    programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-setup"), argomenti);
    QByteArray errori;
    EXPECT_TRUE(attendiTesto(programma, errori, domanda));
    // Typed only once the question has appeared. Text sent earlier could arrive while the terminal
    // still echoes, and would then turn up in mostrato().
    terminale.scrivi("2468\n");
    EXPECT_TRUE(attendiTesto(programma, errori, "Ripeti"));
    terminale.scrivi(seconda);
    EXPECT_TRUE(programma.waitForFinished(60000));
    // "246" begins both 2468 and 2469, so an echo of either entry is caught.
    EXPECT_FALSE(terminale.mostrato().contains("246"));
    return programma.exitCode();
}

// At a terminal the password is typed twice and never shown.
TEST(SetupTool, AsksTwiceAtATerminalWithoutEcho) {
    struct Caso {
        const char* seconda;
        int stato;
    } casi[] = {{"2468\n", 0}, {"2469\n", 2}};
    for (const Caso& caso : casi) {
        QTemporaryDir cartella;
        EXPECT_EQ(alTerminale({cartella.path()}, "Password del supervisore", caso.seconda),
                  caso.stato);
        // A second entry that differs must leave no database, so its presence goes with status 0.
        EXPECT_EQ(QFileInfo::exists(orvella::installazione::dirCassa(cartella.path()) + "dati.mdb"),
                  caso.stato == 0);
    }
}

// --cambia-password gives the supervisor of an existing installation a new
// password, hashed in both columns, and changes nothing else; what it cannot
// do it refuses, writing nothing.
TEST(SetupTool, SetsTheSupervisorsPasswordOfAnInstallationAndNothingElse) {
    QTemporaryDir cartella;
    ASSERT_EQ(esegui({"--demo", cartella.path()}, "1234\n").stato, 0);
    const QString dati = database(cartella);
    const QStringList prima = contenuto(dati);
    // Guards the comparisons below: two nearly empty snapshots would be equal without proving
    // much.
    ASSERT_GT(prima.size(), 100);

    // Twenty digits, above the largest unsigned 64-bit integer, 18446744073709551615, so the
    // password passes only if it is handled as text and not as a number.
    const Uscita cambio = esegui({"--cambia-password", cartella.path()}, "98765432109876543210\n");
    ASSERT_EQ(cambio.stato, 0) << cambio.errori.toStdString();
    EXPECT_TRUE(cambio.uscita.contains("Password del supervisore cambiata"))
        << cambio.uscita.toStdString();
    EXPECT_TRUE(passwordDelSupervisore(dati, "98765432109876543210"));
    EXPECT_FALSE(passwordDelSupervisore(dati, "1234"));
    EXPECT_EQ(contenuto(dati), prima) << "nothing but the two hashes";
    {
        const Lettura db(dati);
        EXPECT_TRUE(
            orvella::password::verificaLogin(
                db.valore("SELECT password FROM commessi WHERE codcommesso = 2").toString(), "1111")
                .valida)
            << "the cashier keeps his";
    }

    QTemporaryDir vuota;
    QTemporaryDir senzaSupervisore;
    ASSERT_EQ(esegui({senzaSupervisore.path()}, "1234\n").stato, 0);
    {
        // Removes operator 1 directly in the database to get an installation without a supervisor.
        // The connection is closed before the tool opens the same file.
        sqlite3* db = nullptr;
        sqlite3_open_v2(database(senzaSupervisore).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        EXPECT_EQ(sqlite3_exec(db, "DELETE FROM commessi WHERE codcommesso = 1", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    rifiutati({
        {{"--cambia-password", cartella.path()}, "12ab\n", 2, "cifre"},
        {{"--cambia-password", cartella.path()}, "", 2, "password"},
        {{"--cambia-password", "--demo", cartella.path()}, "5555\n", 2, "Uso"},
        {{"--cambia-password"}, "5555\n", 2, "Uso"},
        {{"--cambia-password", vuota.path()}, "5555\n", 1, "dati.mdb"},
        {{"--cambia-password", senzaSupervisore.path()}, "5555\n", 1, "operatore 1"},
    });
    // Repeated after the refusals, two of which named this installation with a bad password: the
    // password set earlier and all other rows must have survived them.
    EXPECT_TRUE(passwordDelSupervisore(dati, "98765432109876543210"));
    EXPECT_EQ(contenuto(dati), prima);
    EXPECT_FALSE(QFileInfo::exists(orvella::installazione::dirCassa(vuota.path())));
}

// At a terminal the new password is typed twice and never shown.
TEST(SetupTool, AsksTheNewPasswordTwiceAtATerminal) {
    QTemporaryDir cartella;
    ASSERT_EQ(esegui({cartella.path()}, "1234\n").stato, 0);
    // Both cases use the same installation, so their order matters. The refused change comes first
    // and must leave 1234 in force; the accepted one then replaces it with 2468.
    const struct {
        const char* seconda;
        int stato;
        const char* password; // the supervisor's afterwards
    } casi[] = {{"2469\n", 2, "1234"}, {"2468\n", 0, "2468"}};
    for (const auto& caso : casi) {
        EXPECT_EQ(alTerminale({"--cambia-password", cartella.path()},
                              "Nuova password del supervisore", caso.seconda),
                  caso.stato);
        EXPECT_TRUE(passwordDelSupervisore(database(cartella), caso.password));
    }
}

} // namespace
