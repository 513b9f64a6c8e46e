// The update script aggiorna.sh, run for real on a temporary installation:
// it waits for the till's process, unpacks its own copy of the archive with
// its own modes, switches to the new program set in one rename, keeps the old
// one, starts the till again from the start folder and watches it, putting
// the old set back when the new till does not stay up; a kill at any moment
// leaves one whole set and a new run completes the update or puts the old
// set back; an archive it must not install leaves the installation as it was.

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
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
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
// makes it, with the archive of version 2.0 beside it and the script. The
// stand-in tills that its runs start are ended when it goes.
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
    ~Installazione() { fermaTill(avvio()); }
    Installazione(const Installazione&) = delete;
    Installazione& operator=(const Installazione&) = delete;

    bool valida() const { return valida_; }
    QString avvio() const { return radice_.path(); }
    QString cartella() const { return radice_.filePath("orvella"); }
    QString file(const QString& nome) const { return QDir(cartella()).filePath(nome); }

    // The archive downloaded and checked, with its statement beside it.
    void metti(const QByteArray& archivio) {
        scriviFile(file("orvella.zip"), archivio);
        scriviFile(file("orvella.zip.rilascio"), "dichiarazione\n");
        impronta_ = shell::impronta(archivio);
    }

    // The script as the till starts it, in a process group of its own: the
    // release is version 2.0, the till ran 1.0, and the new till must stay up
    // `attesa` tenths of a second.
    void avvia(QProcess& script, qint64 pid, int attesa = 5) const {
        script.setWorkingDirectory(cartella());
        script.setStandardInputFile(QProcess::nullDevice());
        script.setChildProcessModifier([] { ::setpgid(0, 0); });
        script.start("/bin/sh",
                     {file("aggiorna.sh"), QString::number(pid), cartella(), avvio(),
                      QString::fromLatin1(impronta_), "2.0", "1.0", QString::number(attesa)});
        script.waitForStarted(5000);
    }
    int esegui(int attesa = 5) const {
        QProcess script;
        avvia(script, pidFinito(), attesa);
        script.waitForFinished(30000);
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    // The version of the whole set the installation runs: empty when its
    // two programs are not of one version. A broken 2.0 reads "2.0 guasto".
    QByteArray versione() const {
        for (const QByteArray& v : {QByteArray("1.0"), QByteArray("2.0")}) {
            if (leggi(file("chiusura.exe")) != testoChiusura(v))
                continue;
            if (leggi(file("orvella")) == testoTill(v))
                return v;
            if (leggi(file("orvella")) == testoTill(v, true))
                return v + " guasto";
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
        till.start(file("orvella"), {"--prova"});
        return till.waitForFinished(5000) && till.exitStatus() == QProcess::NormalExit &&
               till.exitCode() == 0;
    }
    // The starts of the till from the start folder, as it recorded them.
    QStringList avvii() const {
        return QString::fromUtf8(leggi(QDir(avvio()).filePath("avvii.log")))
            .split('\n', Qt::SkipEmptyParts);
    }
    QString avviato(const char* versione) const {
        return QString::fromLatin1(versione) + " " + QDir(avvio()).canonicalPath();
    }
    QStringList voci() const {
        return QDir(cartella())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // What a run left behind that only a stopped run may leave.
    QStringList avanzi() const {
        QStringList resti;
        for (const QString& v : voci())
            if (v.contains(".nuovo.") || v.contains(".collega.") || v.contains(".copia.") ||
                v.contains(".avviso."))
                resti << v;
        return resti;
    }
    QString registro() const { return QString::fromUtf8(leggi(file("aggiorna.log"))); }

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
    EXPECT_EQ(script.exitCode(), 0) << inst.registro().toStdString();

    EXPECT_EQ(inst.versione(), "2.0");
    EXPECT_EQ(inst.versionePrecedente(), "1.0");
    EXPECT_EQ(inst.avvii(), QStringList{inst.avviato("2.0")}) << "started, and still up";
    const QString nuovo = QFileInfo(inst.file("programma")).symLinkTarget();
    const QString insieme = QFileInfo(nuovo).fileName();
    EXPECT_TRUE(insieme.startsWith("programma."));
    EXPECT_TRUE(QFile::exists(nuovo + "/LEGGIMI.txt"));
    const QString log = inst.registro();
    EXPECT_TRUE(log.contains("ATTENDERE LA CHIUSURA DI ORVELLA...")) << log.toStdString();
    EXPECT_TRUE(log.contains("in uso la versione 1.0 (programma.installazione); si installa la "
                             "versione 2.0 (" +
                             insieme + ")."))
        << log.toStdString();
    EXPECT_TRUE(log.contains("messa in uso la versione 2.0 (" + insieme +
                             ") al posto della 1.0 (programma.installazione)."))
        << log.toStdString();
    EXPECT_TRUE(log.contains("programma aggiornato: in uso la versione 2.0 (" + insieme + ")."))
        << log.toStdString();
    for (const char* scaricato : {"orvella.zip", "orvella.zip.rilascio"})
        EXPECT_FALSE(QFile::exists(inst.file(scaricato))) << scaricato << ": removed once done";
    EXPECT_TRUE(inst.avanzi().isEmpty()) << inst.avanzi().join(' ').toStdString();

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

// A new program that ends at once (a bad build, a missing library) is not
// left in use: the set it replaced goes back, the till runs again on it, the
// log says why and the operator is told at the start.
TEST(UpdateScript, ANewProgramThatDoesNotStayUpIsRolledBack) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    inst.metti(creaZip(insiemeProgrammi("2.0", true)));
    EXPECT_EQ(inst.esegui(20), 1) << inst.registro().toStdString();

    EXPECT_EQ(inst.versione(), "1.0");
    EXPECT_EQ(QFileInfo(inst.file("programma")).symLinkTarget(),
              inst.file("programma.installazione"));
    EXPECT_EQ(inst.versionePrecedente(), "1.0");
    EXPECT_EQ(inst.avvii(), (QStringList{"2.0 guasto " + QDir(inst.avvio()).canonicalPath(),
                                         inst.avviato("1.0")}))
        << "the new till tried, then the old one again";
    EXPECT_TRUE(inst.siAvvia());
    const QString log = inst.registro();
    EXPECT_TRUE(log.contains("non resta avviata: rimessa in uso la versione 1.0 "
                             "(programma.installazione); aggiornamento non eseguito."))
        << log.toStdString();
    EXPECT_FALSE(log.contains("programma aggiornato")) << log.toStdString();
    EXPECT_EQ(inst.voci().filter("programma.").size(), 2) << inst.voci().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(inst.file("orvella.zip")));
    EXPECT_TRUE(inst.avanzi().isEmpty()) << inst.avanzi().join(' ').toStdString();

    // The notice for the operator, taken once.
    EXPECT_EQ(leggi(inst.file("aggiorna.avviso")), "2.0 1.0\n");
    const auto avviso = shell::prendiAvvisoRipristino(inst.cartella() + "/");
    ASSERT_TRUE(avviso.has_value());
    EXPECT_EQ(avviso->versioneRifiutata, "2.0");
    EXPECT_EQ(avviso->versioneRipristinata, "1.0");
    EXPECT_FALSE(shell::prendiAvvisoRipristino(inst.cartella() + "/").has_value());
    EXPECT_FALSE(QFile::exists(inst.file("aggiorna.avviso")));

    // A run again tries again, and puts the old set back again.
    inst.metti(creaZip(insiemeProgrammi("2.0", true)));
    EXPECT_EQ(inst.esegui(20), 1);
    EXPECT_EQ(inst.versione(), "1.0");
    EXPECT_TRUE(QFile::exists(inst.file("aggiorna.avviso")));
}

// Killed at random moments, the script leaves the old set or the new one,
// whole, and the till starts; run again, it completes the update, or puts
// the old set back when the new program does not stay up.
TEST(UpdateScript, AKillAtAnyMomentLeavesOneWholeSetAndARunAgainCompletesOrRollsBack) {
    struct Giro {
        const char* descrizione;
        bool guasto;
        int volte;
        int attesa; // tenths of a second the new till must stay up
    } giri[] = {
        {"a new program that stays up", false, 20, 5},
        {"a new program that ends at once", true, 16, 20},
    };
    const quint32 seme = QRandomGenerator::securelySeeded().generate();
    QRandomGenerator caso(seme);
    for (const Giro& giro : giri) {
        SCOPED_TRACE(giro.descrizione);
        const QByteArray archivio = creaZip(insiemeProgrammi("2.0", giro.guasto));
        // How long a whole run takes, its watch of the new till at its
        // shortest when that till stays up.
        qint64 durata = 0;
        {
            Installazione inst;
            ASSERT_TRUE(inst.valida());
            inst.metti(archivio);
            QElapsedTimer tempo;
            tempo.start();
            ASSERT_EQ(inst.esegui(giro.guasto ? giro.attesa : 1), giro.guasto ? 1 : 0);
            durata = std::max<qint64>(tempo.nsecsElapsed() / 1000, 1000);
        }
        SCOPED_TRACE("seed " + std::to_string(seme) + ", run of " + std::to_string(durata) + " us");
        int vecchi = 0;
        int nuovi = 0;
        for (int volta = 0; volta < giro.volte; ++volta) {
            Installazione inst;
            ASSERT_TRUE(inst.valida());
            inst.metti(archivio);
            const qint64 attesa = qint64(caso.bounded(quint32(durata * 11 / 10)));
            SCOPED_TRACE("kill after " + std::to_string(attesa) + " us");
            QProcess script;
            inst.avvia(script, pidFinito(), giro.attesa);
            QThread::usleep(quint64(attesa));
            ::kill(-pid_t(script.processId()), SIGKILL);
            script.waitForFinished(5000);

            const QByteArray versione = inst.versione();
            ASSERT_TRUE(versione == "1.0" || versione == (giro.guasto ? "2.0 guasto" : "2.0"))
                << versione.toStdString() << ": " << inst.voci().join(' ').toStdString();
            (versione == "1.0" ? vecchi : nuovi)++;
            if (versione == "1.0" || !giro.guasto) {
                EXPECT_TRUE(inst.siAvvia());
            }

            const int esito = inst.esegui(giro.attesa);
            const QString log = inst.registro();
            EXPECT_TRUE(inst.avanzi().isEmpty()) << inst.avanzi().join(' ').toStdString();
            EXPECT_LE(inst.voci().filter("programma.").size(), 3)
                << inst.voci().join(' ').toStdString();
            EXPECT_EQ(inst.versionePrecedente(), "1.0") << "the set in use before is kept";
            if (giro.guasto) {
                EXPECT_EQ(esito, 1) << log.toStdString();
                EXPECT_EQ(inst.versione(), "1.0");
                EXPECT_EQ(leggi(inst.file("aggiorna.avviso")), "2.0 1.0\n") << log.toStdString();
                EXPECT_TRUE(log.contains("rimessa in uso la versione 1.0")) << log.toStdString();
                EXPECT_TRUE(inst.avvii().contains(inst.avviato("1.0")));
            } else {
                ASSERT_EQ(esito, 0) << log.toStdString();
                EXPECT_EQ(inst.versione(), "2.0");
                EXPECT_FALSE(QFile::exists(inst.file("aggiorna.avviso")));
                EXPECT_FALSE(QFile::exists(inst.file("orvella.zip")));
                EXPECT_TRUE(inst.avvii().contains(inst.avviato("2.0")));
            }
        }
        EXPECT_GT(vecchi, 0);
        EXPECT_GT(nuovi, 0);
    }
}

// The switch is one rename: a reader polling the links while the script
// switches sets, forth and back, never finds the program missing.
TEST(UpdateScript, TheProgramIsNeverMissingWhileTheSetsSwitch) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    const QByteArray programma = QFile::encodeName(inst.file("programma"));
    const QByteArray till = QFile::encodeName(inst.file("orvella"));
    std::atomic<bool> fine{false};
    std::atomic<qint64> letture{0};
    std::atomic<qint64> assenze{0};
    std::thread lettore([&] {
        struct stat stato {};
        while (!fine) {
            if (::lstat(programma.constData(), &stato) != 0 ||
                ::stat(till.constData(), &stato) != 0)
                ++assenze;
            ++letture;
        }
    });
    QStringList registri;
    for (const QByteArray& versione : {QByteArray("2.0"), QByteArray("3.0"), QByteArray("4.0")}) {
        inst.metti(creaZip(insiemeProgrammi(versione)));
        EXPECT_EQ(inst.esegui(1), 0);
    }
    inst.metti(creaZip(insiemeProgrammi("5.0", true)));
    EXPECT_EQ(inst.esegui(20), 1) << "and back, to 4.0";
    fine = true;
    lettore.join();
    EXPECT_EQ(leggi(inst.file("orvella")), testoTill("4.0"));
    EXPECT_EQ(assenze.load(), 0) << "of " << letture.load() << " reads";
    EXPECT_GT(letture.load(), 1000);
}

// The script unpacks the copy it made and checked: orvella.zip swapped for
// another archive once read changes nothing.
TEST(UpdateScript, ItUnpacksItsOwnCopyWhateverHappensToOrvellaZipAfter) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    const QByteArray verificato = creaZip(insiemeProgrammi("2.0"));
    const QByteArray altro = creaZip(insiemeProgrammi("6.6"));
    inst.metti(verificato);
    // orvella.zip gives the checked archive to its first reader, and is then
    // replaced by the other one, whole, for anyone who opens it again.
    const QByteArray percorso = QFile::encodeName(inst.file("orvella.zip"));
    ASSERT_TRUE(QFile::remove(inst.file("orvella.zip")));
    ASSERT_EQ(::mkfifo(percorso.constData(), 0600), 0);
    const auto primaSigpipe = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> fine{false};
    std::atomic<bool> letto{false};
    std::thread scambio([&] {
        int fd = -1;
        while (!fine && (fd = ::open(percorso.constData(), O_WRONLY | O_NONBLOCK)) < 0)
            QThread::usleep(200);
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, 0);
        for (qsizetype scritti = 0; scritti < verificato.size();) {
            const ssize_t n =
                ::write(fd, verificato.constData() + scritti, size_t(verificato.size() - scritti));
            if (n <= 0)
                break;
            scritti += n;
        }
        ::close(fd);
        scriviFile(QFile::decodeName(percorso) + ".altro", altro);
        ::rename((percorso + ".altro").constData(), percorso.constData());
        letto = true;
    });
    const int esito = inst.esegui(1);
    fine = true;
    scambio.join();
    // A reader still waiting on the pipe (a script that opens it again) is
    // let go.
    for (int i = 0; i < 10; ++i) {
        const int fd = ::open(percorso.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    std::signal(SIGPIPE, primaSigpipe);
    EXPECT_TRUE(letto);
    EXPECT_EQ(esito, 0) << inst.registro().toStdString();
    EXPECT_EQ(inst.versione(), "2.0") << leggi(inst.file("orvella")).toStdString();
}

// What the till would not accept (the script still unpacks only bytes whose
// fingerprint it is given): nothing lands outside the new set's folder, and a
// link or a missing program keeps the set in use; an entry's second name is
// never taken for the one the till checked.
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
        EXPECT_TRUE(inst.avanzi().isEmpty()) << inst.avanzi().join(' ').toStdString();
        EXPECT_TRUE(attendiFinche([&] { return !inst.avvii().isEmpty(); }))
            << "the till starts again either way";
    }

    // An entry whose Unicode Path field names the till program: unpacked
    // under the name the till checked, it leaves the program alone.
    {
        Installazione inst;
        ASSERT_TRUE(inst.valida());
        QList<VoceZip> secondoNome = insiemeProgrammi("2.0");
        secondoNome.append(
            VoceZip{"nota", testoTill("6.6"), 0100755, true, {}, {}, QByteArray("orvella")});
        inst.metti(creaZip(secondoNome));
        EXPECT_EQ(inst.esegui(), 0) << inst.registro().toStdString();
        EXPECT_EQ(inst.versione(), "2.0") << leggi(inst.file("orvella")).toStdString();
        EXPECT_EQ(leggi(inst.file("programma/nota")), testoTill("6.6"));
    }

    // An archive that is not the one the till checked is not unpacked.
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    inst.metti(creaZip(insiemeProgrammi("2.0")));
    scriviFile(inst.file("orvella.zip"), creaZip(insiemeProgrammi("9.9")));
    EXPECT_EQ(inst.esegui(), 1);
    EXPECT_EQ(inst.versione(), "1.0");
    EXPECT_TRUE(inst.registro().contains("non è l'archivio verificato"));
    EXPECT_TRUE(inst.avanzi().isEmpty()) << inst.avanzi().join(' ').toStdString();
}

// Whatever modes the archive gives, the script sets its own: folders and
// programs for the till's user alone, other files readable by it alone.
TEST(UpdateScript, TheScriptSetsTheModesOfWhatItUnpacks) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    inst.metti(creaZip({{"orvella", testoTill("2.0"), 0100777},
                        {"chiusura.exe", testoChiusura("2.0"), 0100775},
                        {"LEGGIMI.txt", "Orvella 2.0\n", 0100666},
                        {"lib/", {}, 040777},
                        {"lib/dati", "x", 0100666}}));
    ASSERT_EQ(inst.esegui(), 0) << inst.registro().toStdString();
    ASSERT_EQ(inst.versione(), "2.0");
    struct Caso {
        const char* nome;
        mode_t modo;
    } casi[] = {{"orvella", 0700}, {"chiusura.exe", 0700}, {"LEGGIMI.txt", 0600},
                {"lib", 0700},     {"lib/dati", 0600},     {".", 0700}};
    for (const Caso& c : casi) {
        struct stat stato {};
        ASSERT_EQ(::stat(QFile::encodeName(inst.file("programma/") + c.nome).constData(), &stato),
                  0)
            << c.nome;
        EXPECT_EQ(stato.st_mode & 07777, c.modo) << c.nome;
    }
}

TEST(UpdateScript, RefusesArgumentsThatAreNotAProcessAFingerprintAndVersions) {
    Installazione inst;
    ASSERT_TRUE(inst.valida());
    const QString impronta(64, 'a');
    const auto con = [&](const QString& pid, const QString& improntaData,
                         const QString& versione = "2.0", const QString& inUso = "1.0",
                         const QString& attesa = "5") {
        return QStringList{pid,      inst.cartella(), inst.avvio(), improntaData,
                           versione, inUso,           attesa};
    };
    for (const QStringList& argomenti :
         {QStringList{}, QStringList{"4242", inst.cartella(), inst.avvio(), impronta},
          con("1", impronta), con("0", impronta), con("-1", impronta), con("007", impronta),
          con("12x", impronta), con("4242", "abc"), con("4242", QString(64, 'G')),
          con("4242", impronta, ""), con("4242", impronta, "2.0;rm"), con("4242", impronta, "2 0"),
          con("4242", impronta, "2.0", "1.0$(x)"), con("4242", impronta, "2.0", "1.0", "0"),
          con("4242", impronta, "2.0", "1.0", "05"), con("4242", impronta, "2.0", "1.0", "9999"),
          con("4242", impronta, "2.0", "1.0", "1s"), con("4242", impronta, QString(49, '1'))}) {
        QProcess script;
        script.start("/bin/sh", QStringList{inst.file("aggiorna.sh")} + argomenti);
        ASSERT_TRUE(script.waitForFinished(5000));
        EXPECT_EQ(script.exitCode(), 2) << argomenti.join(' ').toStdString();
    }
    EXPECT_EQ(inst.versione(), "1.0");
}

} // namespace
} // namespace orvella::test
