// How a failure in a handler is told: the operator reads a short cause in
// Italian, without a statement or a path; the technical detail is in the
// program's log in the installation folder.

#include "core/db/database.h"
#include "platform/forms/guard.h"
#include "platform/system/log.h"
#include "support/modal_helper.h"
#include "support/temp_installation.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace orvella {
namespace {

using testing::ModalHelper;

// Makes actions fail inside forms::proteggi() and compares the two accounts of each failure: the
// message box and the log. mostrato() runs one failing action, answers its box and returns the
// text; senzaDettagli() checks that the text carries no technical detail; registro() returns the
// whole log, or an empty string if it cannot be opened. Each test creates its temporary
// installation before anything fails.
QString registro() {
    QFile f(system::percorsoRegistro());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What the operator is shown when `azione` throws inside the guard.
QString mostrato(const std::function<void()>& azione) {
    ModalHelper dialoghi;
    // Queued first, because the box opens and blocks inside proteggi(), which returns false when
    // the action has thrown.
    dialoghi.press("OK");
    EXPECT_FALSE(forms::proteggi(nullptr, azione));
    dialoghi.verify();
    // value(0) gives an empty text if no box appeared, so the caller's startsWith() check fails
    // instead of an index running past the end.
    return dialoghi.seen().value(0).texts.value(0);
}

void senzaDettagli(const QString& testo, const QString& dirCassa) {
    for (const char* tecnico : {"[", "/", "dati.mdb", "UPDATE", "SELECT", "SQLite", "sqlite"})
        EXPECT_FALSE(testo.contains(QString::fromLatin1(tecnico))) << tecnico;
    EXPECT_FALSE(testo.contains(dirCassa));
    EXPECT_TRUE(testo.endsWith("...")) << testo.toStdString();
}

TEST(SegnalazioneErrori, ADatabaseFailureShowsItsCauseAndLogsTheStatementAndTheFile) {
    test::InstallazioneTemporanea installazione;
    ASSERT_TRUE(installazione.valida());
    const QString dirCassa = installazione.dirCassa();
    {
        // The enclosing block closes the file, so its contents are on disk before apri() reads
        // them.
        QFile guasto(dirCassa + "guasto.mdb");
        ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
        guasto.write("questo non è un database, ma è lungo abbastanza per sembrarlo");
    }
    auto db = db::Database::apri(installazione.percorsoDatabase());
    // RAISE(ABORT) fires for a row about to change, so the UPDATE below fails only if user 1
    // exists.
    db->exec("CREATE TRIGGER rifiuta BEFORE UPDATE ON utenti BEGIN "
             "SELECT RAISE(ABORT, 'scrittura rifiutata'); END");
    struct Caso {
        const char* nome;
        std::function<void()> azione;
        const char* causa;   // what the operator reads after "Errore nell'archivio: "
        QString nelRegistro; // what the maintainer finds in the log
    };
    const Caso casi[] = {
        {"a write refused",
         [&] {
             db->exec("UPDATE utenti SET statocassa = ? WHERE codutente = ?", {"A", 1});
         },
         "l'archivio ha rifiutato il dato", "UPDATE utenti SET statocassa = ? WHERE codutente = ?"},
        {"a missing file", [&] { db::Database::apri(dirCassa + "manca.mdb"); },
         "l'archivio dei dati non si trova", dirCassa + "manca.mdb"},
        {"a damaged file", [&] { db::Database::apri(dirCassa + "guasto.mdb"); },
         "l'archivio dei dati è danneggiato", dirCassa + "guasto.mdb"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString testo = mostrato(c.azione);
        EXPECT_TRUE(testo.startsWith(QStringLiteral("ATTENZIONE!!! Errore nell'archivio: ") +
                                     QString::fromUtf8(c.causa)))
            << testo.toStdString();
        senzaDettagli(testo, dirCassa);
        EXPECT_TRUE(registro().contains(c.nelRegistro)) << registro().toStdString();
    }
    // SQLite packs the extended code as 19 (constraint) + 7 * 256 (trigger) = 1811. The log still
    // holds the first case's entry after the later ones.
    EXPECT_TRUE(registro().contains("(SQLite 1811)")) << "the trigger's extended code";
}

TEST(SegnalazioneErrori, AnyOtherFailureIsAnErrorOfTheProgramWithItsWordsInTheLog) {
    test::InstallazioneTemporanea installazione;
    ASSERT_TRUE(installazione.valida());
    // The exception's text holds a path on purpose: shown to the operator, its "/" would fail
    // senzaDettagli().
    const QString testo =
        mostrato([] { throw std::runtime_error("/opt/orvella/lib: indice 7 fuori limite"); });
    EXPECT_TRUE(testo.startsWith("ATTENZIONE!!! Errore del programma: ")) << testo.toStdString();
    senzaDettagli(testo, installazione.dirCassa());
    EXPECT_TRUE(registro().contains("/opt/orvella/lib: indice 7 fuori limite"));
}

} // namespace
} // namespace orvella
