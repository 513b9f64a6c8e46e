/*
 * Builds a till's installation on disk: the SQLite database made from the embedded scripts, the
 * private axon folder and settings file, and the program files behind symbolic links. Steps report
 * through Esito, where a default value means success and a text is the reason for failure, so
 * callers chain steps and stop at the first that fails. New databases go through nuovoDatabase,
 * which creates the file and hands an open connection to a filling function; the rows are written
 * inside inTransazione. creaInstallazione checks the password, then makes the folder, the database
 * and the settings, in that order. Replacing the supervisor's password works on an existing
 * database instead.
 */
#include "installazione.h"

#include "core/password/password.h"
#include "platform/system/clock.h"
#include "platform/system/config.h"
#include "shell/update_script.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

// The SQL scripts are resources of this static library; their registration
// must be called from outside any namespace.
static void registraScript() {
    // A local static runs its initialiser once, even with several threads, so script() can call
    // this before each read at no real cost. Without the registration the linker may leave the
    // resources out of the program, and the scripts would not be found.
    static const bool fatto = [] {
        Q_INIT_RESOURCE(installazione);
        return true;
    }();
    (void)fatto;
}

namespace orvella::installazione {
namespace {

// The demo cashier's password: a documented value of the demo data set only
// (install/README.md); a real installation has no operator but the
// supervisor, whose password the caller gives.
constexpr const char* passwordDemoCassiere = "1111";
// The row must come from demo.sql: scriviPassword insists on changing exactly one row, so a demo
// script without this operator makes the whole creation fail.
constexpr int codiceDemoCassiere = 2;

// sqlite3_close_v2 tolerates statements not yet finalized: the connection then closes when the
// last of them goes.
struct ChiudiDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, ChiudiDatabase>;

struct FinalizzaComando {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Comando = std::unique_ptr<sqlite3_stmt, FinalizzaComando>;

// Describes the latest failed call on this connection, so it must be read before another SQLite
// call replaces it.
QString messaggioDi(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// An unreadable resource gives an empty text, which eseguiScript reports as a missing script; an
// empty script file would therefore be reported the same way.
QString script(const QString& nome) {
    registraScript();
    QFile file(QStringLiteral(":/installazione/") + nome);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Runs several statements separated by semicolons and stops at the first that fails. The earlier
// ones stay in effect, which is why the scripts run inside inTransazione.
Esito esegui(sqlite3* db, const QString& sql) {
    char* errore = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore) != SQLITE_OK) {
        // The text is copied before the buffer, which belongs to SQLite's allocator, is freed;
        // freeing a null pointer does nothing.
        const QString testo = QString::fromUtf8(errore ? errore : sqlite3_errmsg(db));
        sqlite3_free(errore);
        return {testo};
    }
    return {};
}

Esito eseguiScript(sqlite3* db, const QString& nome) {
    const QString sql = script(nome);
    if (sql.isEmpty()) {
        return {QStringLiteral("script %1 mancante").arg(nome)};
    }
    Esito esito = esegui(db, sql);
    if (!esito.riuscito()) {
        esito.errore = QStringLiteral("%1: %2").arg(nome, esito.errore);
    }
    return esito;
}

// Runs one statement with text parameters bound in order; `righe` is the
// number of rows it must change (-1: any).
Esito eseguiConValori(sqlite3* db, const char* sql, const QStringList& valori, int righe = -1) {
    sqlite3_stmt* grezzo = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &grezzo, nullptr) != SQLITE_OK) {
        return {messaggioDi(db)};
    }
    Comando comando(grezzo);
    for (int i = 0; i < valori.size(); ++i) {
        const QByteArray testo = valori[i].toUtf8();
        // SQLite counts parameters from 1, the list from 0. SQLITE_TRANSIENT makes SQLite copy the
        // text, because `testo` is destroyed at the end of each turn, before the statement runs.
        sqlite3_bind_text(grezzo, i + 1, testo.constData(), static_cast<int>(testo.size()),
                          SQLITE_TRANSIENT);
    }
    // Only statements that return no rows fit here: a SELECT with a result would stop at
    // SQLITE_ROW and count as a failure.
    if (sqlite3_step(grezzo) != SQLITE_DONE) {
        return {messaggioDi(db)};
    }
    // An UPDATE that matches nothing is no error to SQLite. With `righe` 1 and no such operator,
    // this turns it into "righe modificate: 0 invece di 1", and the caller's transaction is rolled
    // back.
    if (righe >= 0 && sqlite3_changes(db) != righe) {
        return {QStringLiteral("righe modificate: %1 invece di %2")
                    .arg(sqlite3_changes(db))
                    .arg(righe)};
    }
    return {};
}

// Both forms of the hash are written by one statement, so they cannot come from different
// passwords.
Esito scriviPassword(sqlite3* db, int codcommesso, const QString& password) {
    const password::Hash hash = password::hashDi(password);
    return eseguiConValori(
        db, "UPDATE commessi SET password = ?1, password_intera = ?2 WHERE codcommesso = ?3",
        {hash.login, hash.intera, QString::number(codcommesso)}, 1);
}

// Call it only once the connection is closed. Files that are not there are skipped silently, since
// the result of each removal is ignored.
void rimuoviFileDatabase(const QString& percorso) {
    for (const char* coda : {"", "-wal", "-shm", "-journal"}) {
        QFile::remove(percorso + QLatin1String(coda));
    }
}

// Creates the SQLite file `percorso`, which must not exist yet (nor the
// journal files of an earlier one), and lets `riempi` fill it. Anything that
// fails removes the file again.
Esito nuovoDatabase(const QString& percorso, const std::function<Esito(sqlite3*)>& riempi) {
    // A journal left by an earlier database counts as an obstacle too: SQLite could apply its
    // contents to the new file of the same name. This return and the next one delete nothing,
    // because what is there was not made by this call.
    for (const char* coda : {"", "-wal", "-journal"}) {
        const QString file = percorso + QLatin1String(coda);
        if (QFileInfo::exists(file)) {
            return {QStringLiteral("Esiste già %1: non viene sovrascritto.").arg(file)};
        }
    }
    {
        // Created exclusively, so a file that appears meanwhile is never taken
        // over, and readable by the till's user only: it holds the operators'
        // password hashes. SQLite gives its journal files the same mode.
        QFile file(percorso);
        // The file is left empty and closed at the end of the block; SQLite takes an empty file as
        // a new database.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            return {QStringLiteral("Impossibile creare %1: %2").arg(percorso, file.errorString())};
        }
    }
    Esito esito;
    {
        sqlite3* grezzo = nullptr;
        // Without SQLITE_OPEN_CREATE, SQLite opens the file made just above, with its permissions,
        // and does not make another if it has vanished.
        const int aperto = sqlite3_open_v2(QFile::encodeName(percorso).constData(), &grezzo,
                                           SQLITE_OPEN_READWRITE, nullptr);
        // Owned before the result is checked: a failed open usually still returns a handle, which
        // carries the message and must be closed. It is null when memory runs out.
        Database db(grezzo);
        if (aperto != SQLITE_OK) {
            esito.errore = grezzo ? messaggioDi(grezzo) : QStringLiteral("memoria esaurita");
        } else {
            esito = riempi(db.get());
        }
    }
    // The inner block has already closed the connection, so the database and its journals can be
    // removed together.
    if (!esito.riuscito()) {
        rimuoviFileDatabase(percorso);
        esito.errore =
            QStringLiteral("Errore nella creazione di %1: %2").arg(percorso, esito.errore);
    }
    return esito;
}

// Runs `passi` in one transaction, rolled back when one fails.
Esito inTransazione(sqlite3* db, const std::function<Esito()>& passi) {
    // IMMEDIATE takes the write lock at once, so a conflict with another writer shows here, before
    // a step has run.
    Esito esito = esegui(db, QStringLiteral("BEGIN IMMEDIATE"));
    if (!esito.riuscito()) {
        return esito;
    }
    esito = passi();
    if (esito.riuscito()) {
        esito = esegui(db, QStringLiteral("COMMIT"));
    }
    if (!esito.riuscito()) {
        // Its own result is dropped on purpose, so the caller gets the error that caused the
        // rollback.
        esegui(db, QStringLiteral("ROLLBACK")); // a failed COMMIT may have ended it already
    }
    return esito;
}

// Must run outside a transaction, where SQLite refuses to switch to WAL. The WAL mode stays
// recorded in the file, while `synchronous` holds for this connection only.
Esito impostaGiornale(sqlite3* db) {
    Esito esito =
        esegui(db, QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"));
    if (!esito.riuscito()) {
        return esito;
    }
    sqlite3_stmt* grezzo = nullptr;
    // SQLite does not report an error when it cannot use WAL, it just keeps the old mode; hence
    // the mode in force is read back and compared.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &grezzo, nullptr);
    Comando comando(grezzo);
    if (!grezzo || sqlite3_step(grezzo) != SQLITE_ROW ||
        qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(grezzo, 0)), "wal") != 0) {
        return {QStringLiteral("il giornale WAL non è disponibile")};
    }
    return {};
}

// The moment of the installation, for the rows dated by it (see rows.sql).
Esito impostaMomento(sqlite3* db) {
    // A temporary table belongs to the connection: the scripts run on it can read the row, and
    // nothing of it remains in the finished database.
    Esito esito = esegui(
        db,
        QStringLiteral("CREATE TEMP TABLE installazione (oggi TEXT, adesso TEXT, anno INTEGER)"));
    if (!esito.riuscito()) {
        return esito;
    }
    // The clock is read once, so date, time and year agree even when the installation runs across
    // midnight.
    const QDateTime adesso = system::adesso();
    return eseguiConValori(db,
                           "INSERT INTO temp.installazione VALUES (?1, ?2, CAST(?3 AS INTEGER))",
                           {adesso.date().toString(QStringLiteral("yyyy-MM-dd")),
                            adesso.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            QString::number(adesso.date().year())});
}

// A command for an operating-system exit of the demo: it only appends its
// name to uscite.log in the installation folder. A folder whose path the
// shell would read differently gets `true` instead.
QString uscitaDemo(const QString& dirCassa, const QString& nome) {
    static const QRegularExpression pericolosi(QStringLiteral("[\"'`$\\\\\\n]"));
    if (dirCassa.contains(pericolosi)) {
        return QStringLiteral("true");
    }
    // `dirCassa` must end with a slash. For "arresta" and "/srv/till/orvella/" the command is sh
    // -c "echo arresta >> '/srv/till/orvella/uscite.log'". Passing both values to one arg() call
    // keeps a "%1" inside the path from being replaced.
    return QStringLiteral("sh -c \"echo %1 >> '%2uscite.log'\"").arg(nome, dirCassa);
}

} // namespace

// "/srv/till" gives "/srv/till/orvella/". The closing slash is part of the result, since callers
// append file names directly; a relative folder is resolved against the working directory.
QString dirCassa(const QString& cartella) {
    return QDir(cartella).absoluteFilePath(QStringLiteral("orvella")) + QLatin1Char('/');
}

// Returns the reason for refusal, or an empty text when the password is acceptable.
QString controllaPassword(const QString& password) {
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,20}$"));
    if (password.isEmpty()) {
        return QStringLiteral("La password del supervisore non può essere vuota.");
    }
    if (!cifre.match(password).hasMatch()) {
        return QStringLiteral("La password del supervisore deve essere di 1-20 cifre.");
    }
    return {};
}

Esito creaDatabase(const QString& percorso, const QString& passwordSupervisore, bool demo) {
    if (const QString motivo = controllaPassword(passwordSupervisore); !motivo.isEmpty()) {
        return {motivo};
    }
    return nuovoDatabase(percorso, [&](sqlite3* db) {
        // Journal mode and the temporary table come before the transaction: the first cannot
        // change inside it, and rows.sql needs the second.
        Esito esito = impostaGiornale(db);
        if (esito.riuscito()) {
            esito = impostaMomento(db);
        }
        if (!esito.riuscito()) {
            return esito;
        }
        return inTransazione(db, [&] {
            Esito passo = eseguiScript(db, QStringLiteral("schema.sql"));
            if (passo.riuscito()) {
                passo = eseguiScript(db, QStringLiteral("rows.sql"));
            }
            if (passo.riuscito()) {
                // Operator 1 is the supervisor; rows.sql must have inserted the row, or the
                // single-row check fails and the creation is undone.
                passo = scriviPassword(db, 1, passwordSupervisore);
            }
            if (passo.riuscito() && demo) {
                passo = eseguiScript(db, QStringLiteral("demo.sql"));
                if (passo.riuscito()) {
                    passo = scriviPassword(db, codiceDemoCassiere,
                                           QString::fromLatin1(passwordDemoCassiere));
                }
            }
            return passo;
        });
    });
}

Esito impostaPasswordSupervisore(const QString& cartella, const QString& password) {
    if (const QString motivo = controllaPassword(password); !motivo.isEmpty()) {
        return {motivo};
    }
    const QString percorso = dirCassa(cartella) + QStringLiteral("dati.mdb");
    if (!QFileInfo(percorso).isFile()) {
        return {QStringLiteral("Non esiste %1: nessuna installazione in cui cambiare la password.")
                    .arg(percorso)};
    }
    sqlite3* grezzo = nullptr;
    const int aperto =
        sqlite3_open_v2(percorso.toUtf8().constData(), &grezzo, SQLITE_OPEN_READWRITE, nullptr);
    Database db(grezzo);
    if (aperto != SQLITE_OK) {
        return {QStringLiteral("%1: %2").arg(percorso, messaggioDi(db.get()))};
    }
    // Another connection may hold the write lock; SQLite retries for up to 5 seconds before BEGIN
    // IMMEDIATE fails.
    sqlite3_busy_timeout(db.get(), 5000);
    // The setting is not stored in the file, so each new connection has to ask for it again.
    if (Esito esito = esegui(db.get(), QStringLiteral("PRAGMA synchronous = FULL"));
        !esito.riuscito()) {
        esito.errore = QStringLiteral("%1: %2").arg(percorso, esito.errore);
        return esito;
    }
    return inTransazione(db.get(), [&]() -> Esito {
        sqlite3_stmt* grezza = nullptr;
        if (sqlite3_prepare_v2(db.get(), "SELECT 1 FROM commessi WHERE codcommesso = 1", -1,
                               &grezza, nullptr) != SQLITE_OK) {
            return {QStringLiteral("%1: %2").arg(percorso, messaggioDi(db.get()))};
        }
        Comando supervisore(grezza);
        if (sqlite3_step(grezza) != SQLITE_ROW) {
            return {QStringLiteral("In %1 manca l'operatore 1 (il supervisore).").arg(percorso)};
        }
        // Finalizes the query, so no read is still open on the table during the update and the
        // COMMIT.
        supervisore.reset();
        return scriviPassword(db.get(), 1, password);
    });
}

Esito completaCartella(const QString& dirCassa, bool demo) {
    QDir cartella(dirCassa);
    if (!cartella.mkpath(QStringLiteral("axon"))) {
        return {QStringLiteral("Impossibile creare la cartella %1").arg(cartella.filePath("axon"))};
    }
    QFile::setPermissions(cartella.filePath(QStringLiteral("axon")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    struct Chiave {
        const char* nome;
        QString valore;
    };
    // Outside the demo the exit commands are empty, so no command is preset.
    const auto uscita = [&](const char* nome) {
        return demo ? uscitaDemo(cartella.absolutePath() + QLatin1Char('/'),
                                 QString::fromLatin1(nome))
                    : QString();
    };
    const Chiave chiavi[] = {
        {"sistema/disconnetti", uscita("disconnetti")},
        {"sistema/arresta", uscita("arresta")},
        {"sistema/spegni", uscita("spegni")},
        {"aggiornamento/server", {}},
        {"aggiornamento/utente", {}},
        {"aggiornamento/password", {}},
        {"aggiornamento/cartella", {}},
        {"aggiornamento/chiave_pubblica", {}},
    };
    // The settings reader works on one folder at a time; point it here and
    // back again.
    const QString precedente = system::cartellaConf();
    // This changes state shared by the whole process. Keep early returns out of the lines up to
    // the restoring call, or later readers would use the wrong folder.
    system::impostaCartellaConf(dirCassa);
    for (const Chiave& chiave : chiavi) {
        const QString nome = QString::fromLatin1(chiave.nome);
        // Only empty settings are filled in, so completing a folder again keeps the values already
        // set there.
        if (system::valoreConf(nome).isEmpty()) {
            system::scriviConf(nome, chiave.valore);
        }
    }
    // Asked while the settings still point at this folder; after the next line the path would be
    // that of the previous one.
    const QString file = system::percorsoConf();
    system::impostaCartellaConf(precedente);
    // A file that does not exist after the writes counts as a failure. Access is limited to the
    // owner because the settings include the update password.
    if (!QFileInfo::exists(file) ||
        !QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return {QStringLiteral("Impossibile scrivere %1").arg(file)};
    }
    return {};
}

Esito creaInstallazione(const QString& cartella, const QString& passwordSupervisore, bool demo) {
    // creaDatabase checks again, but checking here keeps a refused password from leaving an empty
    // folder behind.
    if (const QString motivo = controllaPassword(passwordSupervisore); !motivo.isEmpty()) {
        return {motivo};
    }
    const QString dir = dirCassa(cartella);
    if (!QDir().mkpath(dir)) {
        return {QStringLiteral("Impossibile creare la cartella %1").arg(dir)};
    }
    // An existing dati.mdb makes this fail, so completaCartella does not run on a till already
    // installed.
    Esito esito = creaDatabase(dir + QStringLiteral("dati.mdb"), passwordSupervisore, demo);
    if (esito.riuscito()) {
        esito = completaCartella(dir, demo);
    }
    return esito;
}

Esito installaProgramma(const QString& programma, const QString& dirCassa) {
    QFile sorgente(programma);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        return {
            QStringLiteral("Impossibile leggere %1: %2").arg(programma, sorgente.errorString())};
    }
    const QString destinazione = QDir(dirCassa).filePath(QFileInfo(programma).fileName());
    QSaveFile copia(destinazione);
    // QSaveFile writes a temporary file and renames it at commit(), so a failure leaves the
    // earlier program in place, and a running one keeps its old file. Permissions are set before
    // the commit, so the program is executable as soon as it appears.
    if (!copia.open(QIODevice::WriteOnly) || copia.write(sorgente.readAll()) < 0 ||
        !copia.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner) ||
        !copia.commit()) {
        return {QStringLiteral("Impossibile copiare %1 in %2: %3")
                    .arg(programma, destinazione, copia.errorString())};
    }
    return {};
}

namespace {

// Points the link `nome` of `cartella` at `bersaglio` (a path relative to the
// folder): a new link beside it, renamed into its place.
Esito collega(const QDir& cartella, const QString& nome, const QString& bersaglio) {
    // The name is fixed, so a link left by an interrupted run is removed first; symlink() would
    // otherwise fail because it exists. rename() then replaces the old link in one step, with no
    // moment when `nome` is missing.
    const QByteArray nuovo =
        QFile::encodeName(cartella.filePath(shell::collegamentoProgrammi + ".collega.setup"));
    ::unlink(nuovo.constData());
    if (::symlink(QFile::encodeName(bersaglio).constData(), nuovo.constData()) != 0 ||
        ::rename(nuovo.constData(), QFile::encodeName(cartella.filePath(nome)).constData()) != 0) {
        // Taken before unlink(), which could overwrite errno.
        const QString causa = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(nuovo.constData());
        return {QStringLiteral("Impossibile collegare %1: %2").arg(cartella.filePath(nome), causa)};
    }
    return {};
}

} // namespace

// Two levels of links: for "/build/till" the file goes into the ".installazione" folder, the
// shared link points at that folder, and "till" points at "till" through the shared link.
// Redirecting the shared link alone thus switches the whole set. Links are touched only after
// every copy has succeeded.
Esito installaProgrammi(const QStringList& programmi, const QString& dirCassa) {
    const QDir cartella(dirCassa);
    const QString insieme = shell::collegamentoProgrammi + QStringLiteral(".installazione");
    if (!cartella.mkpath(insieme)) {
        return {
            QStringLiteral("Impossibile creare la cartella %1").arg(cartella.filePath(insieme))};
    }
    for (const QString& programma : programmi) {
        if (Esito esito = installaProgramma(programma, cartella.filePath(insieme));
            !esito.riuscito()) {
            return esito;
        }
    }
    // The shared link comes first, since the program links resolve through it.
    Esito esito = collega(cartella, shell::collegamentoProgrammi, insieme);
    for (qsizetype i = 0; esito.riuscito() && i < programmi.size(); ++i) {
        const QString nome = QFileInfo(programmi[i]).fileName();
        esito = collega(cartella, nome, shell::collegamentoProgrammi + QLatin1Char('/') + nome);
    }
    return esito;
}

// Same creation rules as the main database, but with one script and no journal setting or
// password; a failing script removes the file.
Esito creaCaselle(const QString& percorso) {
    return nuovoDatabase(percorso, [](sqlite3* db) {
        return inTransazione(db, [db] { return eseguiScript(db, QStringLiteral("caselle.sql")); });
    });
}

} // namespace orvella::installazione
