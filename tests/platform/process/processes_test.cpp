#include "platform/process/processes.h"
#include "platform/process/program_run.h"
#include "support/standin_programs.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvella;
using namespace std::chrono_literals;
using test::StandIn;

namespace {

// Compares pids and not names, since another program of the same name may be running on the
// machine.
bool inElenco(const QList<process::Processo>& elenco, qint64 pid) {
    return std::any_of(elenco.begin(), elenco.end(),
                       [&](const process::Processo& p) { return p.pid == pid; });
}

// The session a process belongs to (field 6 of /proc/<pid>/stat).
qint64 sessione(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray riga = stat.readAll();
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so the
    // split starts after the last one. From "42 (a b) S 1 42 40" remains "S 1 42 40", where index
    // 3 is the session, 40.
    return riga.mid(riga.lastIndexOf(')') + 2).split(' ').value(3).toLongLong();
}

// Resolves links, so a temporary folder reached through a link still compares equal to the one the
// program reports.
QString canonico(const QString& cartella) {
    return QFileInfo(cartella).canonicalFilePath();
}

class Processes : public ::testing::Test {
protected:
    QTemporaryDir radice;
};

TEST_F(Processes, ADetachedStartIsListedByNameInEitherCaseAndEndedById) {
    StandIn axon(test::percorsoAxonfpid(radice.path()));
    QString errore;
    qint64 pid = 0;
    ASSERT_TRUE(process::avvia(axon.percorso(), {"/min"}, radice.path(), &errore, &pid))
        << errore.toStdString();
    ASSERT_TRUE(axon.attendiAvvii(1));
    const StandIn::Avvio avvio = axon.avvii().first();
    EXPECT_EQ(avvio.pid, pid);
    EXPECT_EQ(canonico(avvio.cartella), canonico(radice.path()));
    EXPECT_EQ(avvio.argomenti, "/min");
    EXPECT_NE(sessione(pid), sessione(QCoreApplication::applicationPid()))
        << "a detached program runs in a session of its own";

    const auto trovati = process::cerca("axonFPiD.exe", Qt::CaseInsensitive);
    ASSERT_TRUE(inElenco(trovati, pid));
    // The ASSERT just above has found the pid in this list, so the iterator can be used without a
    // check against end().
    const auto it = std::find_if(trovati.begin(), trovati.end(),
                                 [&](const process::Processo& p) { return p.pid == pid; });
    // The list gives the name as the program bears it, not as it was typed in the search.
    EXPECT_EQ(it->nome, "axonfpid.exe");
    EXPECT_FALSE(inElenco(process::cerca("axonFPiD.exe", Qt::CaseSensitive), pid));
    EXPECT_TRUE(inElenco(process::cerca("axonfpid.exe", Qt::CaseSensitive), pid));
    EXPECT_FALSE(inElenco(process::cerca("velastro.exe", Qt::CaseInsensitive), pid));

    ASSERT_TRUE(process::termina(pid, &errore)) << errore.toStdString();
    EXPECT_TRUE(test::attendiFinche([&] { return axon.terminati().contains(pid); }));
    EXPECT_FALSE(inElenco(process::cerca("axonfpid.exe", Qt::CaseInsensitive), pid));
    // The same pid a second time: a process that has already ended is an error with a cause, not a
    // silent success.
    EXPECT_FALSE(process::termina(pid, &errore));
    EXPECT_TRUE(errore.contains("non esiste")) << errore.toStdString();
}

TEST_F(Processes, AProgramDeafToSigtermIsKilledAfterTheBound) {
    StandIn velastro(test::percorsoVelastro(radice.path()), StandIn::Fine::IgnoraTerm);
    qint64 pid = 0;
    ASSERT_TRUE(process::avvia(velastro.percorso(), {}, {}, nullptr, &pid));
    // The program must be up before it is signalled; a SIGTERM that came earlier could end it
    // before it had begun to ignore it.
    ASSERT_TRUE(velastro.attendiAvvii(1));

    QString errore;
    EXPECT_TRUE(process::termina(pid, &errore, 200ms)) << errore.toStdString();
    EXPECT_FALSE(inElenco(process::elenca(), pid));
    // SIGKILL cannot be caught, so the program had no chance to record an orderly end: the empty
    // list shows which signal ended it.
    EXPECT_TRUE(velastro.terminati().isEmpty());
}

TEST_F(Processes, WhatCannotBeStartedOrEndedFailsWithItsCause) {
    QDir(radice.path()).mkpath("cartella");
    // The content would do for a script, but the file is created without the right to execute, and
    // that alone must be the cause.
    QFile nonEseguibile(radice.filePath("testo.exe"));
    ASSERT_TRUE(nonEseguibile.open(QIODevice::WriteOnly));
    nonEseguibile.write("#!/bin/sh\n");
    nonEseguibile.close();
    StandIn buono(radice.filePath("buono.exe"), StandIn::Fine::Esce);

    struct Caso {
        QString programma, cartella;
        const char* causa;
    } casi[] = {
        {test::percorsoAxonfpid(radice.path()), {}, "non esiste"},
        {nonEseguibile.fileName(), {}, "non è eseguibile"},
        {radice.filePath("cartella"), {}, "non è eseguibile"},
        {buono.percorso(), radice.filePath("manca"), "la cartella"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.programma.toStdString());
        QString errore;
        EXPECT_FALSE(process::avvia(c.programma, {}, c.cartella, &errore));
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.causa))) << errore.toStdString();
        // The same case goes through both ways of starting a program, which must refuse it with
        // the same cause.
        process::Esecuzione esecuzione;
        EXPECT_FALSE(esecuzione.avvia(c.programma, {}, c.cartella));
        EXPECT_TRUE(esecuzione.errore().contains(QString::fromUtf8(c.causa)));
        EXPECT_FALSE(esecuzione.inCorso());
    }
    // This program was fine and only its working folder was missing, so it must not have been
    // started somewhere else instead.
    EXPECT_TRUE(buono.avvii().isEmpty());

    // For kill(), 0 means the caller's own process group and -1 every process it may signal, so
    // these must be refused before any signal goes out.
    for (qint64 pid : {0, -1}) {
        QString errore;
        EXPECT_FALSE(process::termina(pid, &errore));
        EXPECT_TRUE(errore.contains("non valido"));
    }
}

TEST_F(Processes, ARunReportsItsExitStatusThroughTheEventLoop) {
    struct Caso {
        int codice;
        bool riuscito;
    } casi[] = {{0, true}, {3, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        StandIn chiusura(QDir(radice.path()).filePath("orvella/chiusura.exe"), StandIn::Fine::Esce,
                         c.codice);
        process::Esecuzione esecuzione;
        // The spy is connected before the start, so even a program that ends at once cannot be
        // missed.
        QSignalSpy fine(&esecuzione, &process::Esecuzione::terminato);
        ASSERT_TRUE(esecuzione.avvia(chiusura.percorso(), {}, radice.path()))
            << esecuzione.errore().toStdString();
        ASSERT_TRUE(fine.wait(10000));
        // The signal carries the success, the exit code and a message with the program's name;
        // only code 0 counts as success, so 3 gives false.
        EXPECT_EQ(fine.first().at(0).toBool(), c.riuscito);
        EXPECT_EQ(fine.first().at(1).toInt(), c.codice);
        EXPECT_TRUE(fine.first().at(2).toString().contains("chiusura.exe"));
        EXPECT_EQ(chiusura.avvii().size(), 1);
        EXPECT_FALSE(esecuzione.inCorso());
    }

    // The screen goes on while the program runs; its end arrives later.
    StandIn lungo(radice.filePath("lungo.exe"));
    process::Esecuzione esecuzione;
    QSignalSpy fine(&esecuzione, &process::Esecuzione::terminato);
    ASSERT_TRUE(esecuzione.avvia(lungo.percorso()));
    EXPECT_TRUE(esecuzione.inCorso());
    EXPECT_FALSE(esecuzione.avvia(lungo.percorso())) << "one run at a time";
    ASSERT_TRUE(lungo.attendiAvvii(1));
    EXPECT_TRUE(fine.isEmpty());
    // The program is ended from outside, by the pid it recorded, and the run still has to notice
    // it and send its signal.
    ASSERT_TRUE(process::termina(lungo.avvii().first().pid));
    ASSERT_TRUE(fine.wait(10000));
    EXPECT_TRUE(fine.first().at(0).toBool()); // it ended itself with 0 on SIGTERM
}

} // namespace
