// The update script aggiorna.sh, run for real on a temporary installation:
// it waits for the till's process, switches to the new program set in one
// step, keeps the old one, starts the till again from the start folder; a
// kill at any moment leaves one whole set and a new run completes the
// update; an archive it must not install leaves the installation as it was.

#include "installazione.h"
#include "shell/update_script.h"
#include "shell/update_signature.h"
#include "support/update_packages.h"
#include "support/wait_until.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace orvella::test {
namespace {

QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The id of a process that has ended (and whose end has been taken).
qint64 pidFinito() {
    QProcess finito;
    finito.start("/bin/true", {});
    finito.waitForStarted();
    const qint64 pid = finito.processId();
    finito.waitForFinished();
    return pid;
}

// An installation of the stand-in programs of version 1.0, as orvella-setup
// makes it, with the archive of version 2.0 beside it and the script.
class Installazione {
public:
    Installazione() {
        QDir(avvio()).mkpath("orvella");
        for (const VoceZip& v : insiemeProgrammi("1.0")) {
            if (v.modo & 0100) {
                const QString sorgente = sorgenti_.filePath(QString::fromLatin1(v.nome));
                scriviFile(sorgente, v.dati);
                programmi_ << sorgente;
            }
        }
        const auto esito = installazione::installaProgrammi(programmi_, cartella());
        valida_ = esito.riuscito();
        QString errore;
        valida_ = valida_ && shell::scriviScript(cartella(), errore);
        metti(creaZip(insiemeProgrammi("2.0")));
    }

    bool valida() const { return valida_; }
    QString avvio() const { return radice_.path(); }
    QString cartella() const { return radice_.filePath("orvella"); }
    QString file(const QString& nome) const { return QDir(cartella()).filePath(nome); }

    void metti(const QByteArray& archivio) {
        scriviFile(file("orvella.zip"), archivio);
        impronta_ = shell::impronta(archivio);
    }

    // The script as the till starts it, in a process group of its own.
    void avvia(QProcess& script, qint64 pid) const {
        script.setWorkingDirectory(cartella());
        script.setStandardInputFile(QProcess::nullDevice());
        script.setChildProcessModifier([] { ::setpgid(0, 0); });
        script.start("/bin/sh", {file("aggiorna.sh"), QString::number(pid), cartella(), avvio(),
                                 QString::fromLatin1(impronta_)});
        script.waitForStarted(5000);
    }
    int esegui() const {
        QProcess script;
        avvia(script, pidFinito());
        script.waitForFinished(30000);
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    // The version of the whole set the installation runs: empty when its
    // two programs are not of one version.
    QByteArray versione() const {
        for (const QByteArray& v : {QByteArray("1.0"), QByteArray("2.0")}) {
            if (leggi(file("orvella")) == testoTill(v) &&
                leggi(file("chiusura.exe")) == testoChiusura(v))
                return v;
        }
        return {};
    }
    QByteArray versionePrecedente() const {
        return leggi(file("programma.precedente/orvella")) == testoTill("1.0") ? "1.0" : "";
    }
    // The till starts: its program runs and ends well.
    bool siAvvia() const {
        QTemporaryDir altrove;
        QProcess till;
        till.setWorkingDirectory(altrove.path());
        till.start(file("orvella"), {});
        return till.waitForFinished(5000) && till.exitStatus() == QProcess::NormalExit &&
               till.exitCode() == 0;
    }
    // The starts of the till from the start folder, as it recorded them.
    QStringList avvii() const {
        return QString::fromUtf8(leggi(QDir(avvio()).filePath("avvii.log")))
            .split('\n', Qt::SkipEmptyParts);
    }
    QStringList voci() const {
        return QDir(cartella())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir radice_;
    QTemporaryDir sorgenti_;
    QStringList programmi_;
    QByteArray impronta_;
    bool valida_ = false;
};

TEST(UpdateScript, WaitsForTheTillThenSwitchesKeepsTheOldSetAndStartsTheTillAgain) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    ASSERT_EQ(inst.versione(), "1.0");
    EXPECT_EQ(QFileInfo(inst.file("orvella")).canonicalFilePath(),
              QFileInfo(inst.file("programma.installazione/orvella")).canonicalFilePath());

    QProcess till; // stands for the till that is ending
    till.start("/bin/sleep", {"0.6"});
    ASSERT_TRUE(till.waitForStarted());
    QProcess script;
    inst.avvia(script, till.processId());
    QThread::msleep(300);
    EXPECT_EQ(inst.versione(), "1.0") << "nothing changes while the till runs";
    EXPECT_EQ(script.state(), QProcess::Running);
    ASSERT_TRUE(till.waitForFinished(5000));
    ASSERT_TRUE(script.waitForFinished(10000));
    EXPECT_EQ(script.exitCode(), 0) << leggi(inst.file("aggiorna.log")).toStdString();

    EXPECT_EQ(inst.versione(), "2.0");
    EXPECT_EQ(inst.versionePrecedente(), "1.0");
    EXPECT_TRUE(attendiFinche([&] { return !inst.avvii().isEmpty(); }));
    EXPECT_EQ(inst.avvii(), QStringList{"2.0 " + QDir(inst.avvio()).canonicalPath()});
    const QString nuovo = QFileInfo(inst.file("programma")).symLinkTarget();
    EXPECT_TRUE(QFileInfo(nuovo).fileName().startsWith("programma."));
    EXPECT_TRUE(QFile::exists(nuovo + "/LEGGIMI.txt"));
    const QString log = QString::fromUtf8(leggi(inst.file("aggiorna.log")));
    EXPECT_TRUE(log.contains("ATTENDERE LA CHIUSURA DI ORVELLA...")) << log.toStdString();
    EXPECT_TRUE(log.contains("programma aggiornato.")) << log.toStdString();

    // The next update keeps 2.0 as the previous set and removes 1.0.
    QList<VoceZip> terza = insiemeProgrammi("2.0");
    terza[2].dati = "Orvella 3\n";
    inst.metti(creaZip(terza));
    ASSERT_EQ(inst.esegui(), 0);
    EXPECT_EQ(inst.versione(), "2.0");
    EXPECT_EQ(QFileInfo(inst.file("programma.precedente")).symLinkTarget(), nuovo);
    EXPECT_EQ(inst.voci().filter("programma.").size(), 3) << inst.voci().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(inst.file("programma.installazione")));
}

// Killed at random moments, the script leaves the old set or the new one,
// whole, and the till starts; run again, it completes the update.
TEST(UpdateScript, AKillAtAnyMomentLeavesOneWholeSetAndARunAgainCompletes) {
    qint64 durata = 0;
    {
        Installazione inst;
        ASSERT_TRUE(inst.valida());
        const qint64 pid = pidFinito();
        QElapsedTimer tempo;
        tempo.start();
        QProcess script;
        inst.avvia(script, pid);
        ASSERT_TRUE(script.waitForFinished(30000));
        ASSERT_EQ(script.exitCode(), 0);
        durata = std::max<qint64>(tempo.nsecsElapsed() / 1000, 1000);
    }
    const quint32 seme = QRandomGenerator::securelySeeded().generate();
    QRandomGenerator caso(seme);
    SCOPED_TRACE("seed " + std::to_string(seme) + ", run of " + std::to_string(durata) + " us");
    int vecchi = 0;
    int nuovi = 0;
    for (int volta = 0; volta < 40; ++volta) {
        Installazione inst;
        ASSERT_TRUE(inst.valida());
        const qint64 attesa = qint64(caso.bounded(quint32(durata * 11 / 10)));
        SCOPED_TRACE("kill after " + std::to_string(attesa) + " us");
        QProcess script;
        inst.avvia(script, pidFinito());
        QThread::usleep(quint64(attesa));
        ::kill(-pid_t(script.processId()), SIGKILL);
        script.waitForFinished(5000);

        const QByteArray versione = inst.versione();
        ASSERT_FALSE(versione.isEmpty()) << inst.voci().join(' ').toStdString();
        (versione == "1.0" ? vecchi : nuovi)++;
        EXPECT_TRUE(inst.siAvvia());

        ASSERT_EQ(inst.esegui(), 0) << leggi(inst.file("aggiorna.log")).toStdString();
        EXPECT_EQ(inst.versione(), "2.0");
        EXPECT_EQ(inst.versionePrecedente(), "1.0") << "the set in use before is kept";
        const QStringList rimasti = inst.voci().filter("programma.");
        EXPECT_LE(rimasti.size(), 3) << rimasti.join(' ').toStdString();
        EXPECT_TRUE(rimasti.filter(".nuovo.").isEmpty() && rimasti.filter(".collega.").isEmpty())
            << rimasti.join(' ').toStdString();
        EXPECT_TRUE(attendiFinche(
            [&] { return inst.avvii().contains("2.0 " + QDir(inst.avvio()).canonicalPath()); }));
    }
    EXPECT_GT(vecchi, 0);
    EXPECT_GT(nuovi, 0);
}

// What the till would not accept (the script still unpacks only bytes whose
// fingerprint it is given): nothing lands outside the new set's folder, and a
// link or a missing program keeps the set in use.
TEST(UpdateScript, AnArchiveItMustNotInstallLeavesTheInstallationAsItWas) {
    QTemporaryDir fuori;
    const QByteArray assoluto = QFile::encodeName(fuori.filePath("assoluto"));
    QList<VoceZip> conLink = insiemeProgrammi("2.0");
    conLink.append(VoceZip{"cartella", fuori.path().toUtf8(), 0120777, false});
    conLink.append(VoceZip{"cartella/dentro", "x"});
    QList<VoceZip> esce = insiemeProgrammi("2.0");
    esce.append(VoceZip{"../../fuori", "x"});
    QList<VoceZip> abs = insiemeProgrammi("2.0");
    abs.append(VoceZip{assoluto, "x"});
    QList<VoceZip> linkProgramma = {{"orvella", "/bin/true", 0120777, false},
                                    programmaZip("chiusura.exe", testoChiusura("2.0"))};
    QList<VoceZip> nonEseguibile = {{"orvella", testoTill("2.0")},
                                    programmaZip("chiusura.exe", testoChiusura("2.0"))};
    struct Caso {
        const char* descrizione;
        QList<VoceZip> voci;
        bool rifiutato;
    } casi[] = {
        {"a link to a folder outside", conLink, true},
        {"a path that climbs out", esce, false},
        {"an absolute path", abs, true},
        {"the program as a link", linkProgramma, true},
        {"a program not executable", nonEseguibile, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        Installazione inst;
        ASSERT_TRUE(inst.valida());
        inst.metti(creaZip(c.voci));
        EXPECT_EQ(inst.esegui(), c.rifiutato ? 1 : 0);
        EXPECT_EQ(inst.versione(), c.rifiutato ? "1.0" : "2.0");
        EXPECT_TRUE(QDir(fuori.path()).isEmpty());
        EXPECT_FALSE(QFile::exists(QDir(inst.avvio()).filePath("fuori")));
        EXPECT_FALSE(QFile::exists(inst.file("fuori")));
        EXPECT_FALSE(QFile::exists(QFile::decodeName(assoluto)));
        EXPECT_TRUE(inst.voci().filter(".nuovo.").isEmpty()) << inst.voci().join(' ').toStdString();
        EXPECT_TRUE(attendiFinche([&] { return !inst.avvii().isEmpty(); }))
            << "the till starts again either way";
    }

    // An archive that is not the one the till checked is not unpacked.
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    inst.metti(creaZip(insiemeProgrammi("2.0")));
    scriviFile(inst.file("orvella.zip"), creaZip(insiemeProgrammi("9.9")));
    EXPECT_EQ(inst.esegui(), 1);
    EXPECT_EQ(inst.versione(), "1.0");
    EXPECT_TRUE(leggi(inst.file("aggiorna.log")).contains("non è l'archivio verificato"));
}

TEST(UpdateScript, RefusesArgumentsThatAreNotAProcessAndAFingerprint) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    const QString impronta(64, 'a');
    for (const QStringList& argomenti :
         {QStringList{}, QStringList{"1", inst.cartella(), inst.avvio(), impronta},
          QStringList{"0", inst.cartella(), inst.avvio(), impronta},
          QStringList{"-1", inst.cartella(), inst.avvio(), impronta},
          QStringList{"007", inst.cartella(), inst.avvio(), impronta},
          QStringList{"12x", inst.cartella(), inst.avvio(), impronta},
          QStringList{"4242", inst.cartella(), inst.avvio(), "abc"},
          QStringList{"4242", inst.cartella(), inst.avvio(), QString(64, 'G')}}) {
        QProcess script;
        script.start("/bin/sh", QStringList{inst.file("aggiorna.sh")} + argomenti);
        ASSERT_TRUE(script.waitForFinished(5000));
        EXPECT_EQ(script.exitCode(), 2) << argomenti.join(' ').toStdString();
    }
    EXPECT_EQ(inst.versione(), "1.0");
}

} // namespace
} // namespace orvella::test
