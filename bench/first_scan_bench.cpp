// The first scan after a start against the scans that follow it, with the
// database file out of the system's cache, at 1,000 and at 1,000,000
// articles.
//
// Each repetition starts the till anew: this program run again as a child on
// an installation whose database file (and its journal) the parent has just
// dropped from the system's cache (posix_fadvise DONTNEED after a sync). The
// child opens the sales screen as the home screen's VENDITA does, lets it
// settle (the events it has posted run, as they do while the cashier looks at
// it), then types a 13-digit code into the code box key by key with its
// Enter, each key's repaint included, and then six more codes the same way.
// Every scan is the first line of its receipt (the lines are deleted and the
// receipt started again between scans, untimed), so the first scan differs
// from the others only by coming first after the start. The codes are spread
// over the whole key space and differ in every repetition; the articles were
// written in an order unrelated to their codes, so neither the rows nor the
// index pages of the codes scanned sit together.
//
// Printed, as median and range over the repetitions (9, or the number given
// as the first argument), wall and process CPU time of: opening the screen,
// the first scan, a later scan (the median of the six in each child), and
// first / later repetition by repetition. Target: the first scan at most 2
// times a later one at both sizes. The sizes take turns (1,000, 1,000,000,
// 1,000, ...). Building the large catalogue (with its text index) takes about
// a minute.

#include "core/db/database.h"
#include "platform/system/clock.h"
#include "sales/sales_fixture.h"
#include "screens/sales/sales_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace orvella::test {
namespace {

constexpr int scansioniSeguenti = 6;

QString codice(long long k) {
    return QStringLiteral("7%1").arg(k, 12, 10, QLatin1Char('0'));
}

// An installation with `articoli` articles, written in the order of i, each
// with the code (i x 7919 + 13) mod `articoli`: a permutation unrelated to i
// (7919 is prime, so it has no factor in common with 1,000 or 1,000,000).
std::unique_ptr<InstallazioneTemporanea> installazioneCon(long long articoli) {
    auto inst = std::make_unique<InstallazioneTemporanea>(true);
    auto db = db::Database::apri(inst->percorsoDatabase());
    db->exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1)"
             " INSERT INTO codean (eanare, desart, przpub, codrep, tipart, valore_app, numpro)"
             " SELECT '7' || printf('%012d', (i * 7919 + 13) % ?1), 'ARTICOLO ' || i,"
             " 1.5, 1 + i % 6, 1, 0, 0 FROM n",
             {articoli});
    db->valore("PRAGMA wal_checkpoint(TRUNCATE)");
    return inst;
}

// What one child measured.
struct Avvio {
    Misura apertura, prima, seguente;
};

// One code typed into the code box, key by key, then Enter; each key's
// repaint runs as it would between the keys of a scanner.
Misura scansione(ven02c& s, const QString& testo) {
    Cronometro c;
    for (const QChar carattere : testo) {
        QTest::keyClick(s.eanw, carattere.toLatin1());
        QCoreApplication::processEvents();
    }
    QTest::keyClick(s.eanw, Qt::Key_Return);
    QCoreApplication::processEvents();
    const Misura m = c.misura();
    if (records::ScontrinoCorrente.bns != 1) {
        std::fprintf(stderr, "the code %s wrote no line\n", qPrintable(testo));
        std::exit(1);
    }
    return m;
}

// The next receipt, as after a close: the line deleted, the receipt started
// again (untimed).
void nuovoScontrino(ven02c& s) {
    s.database().exec("DELETE FROM movimenti");
    s.ricominciaScontrino();
    QCoreApplication::processEvents();
}

// The child: the till started on `dirCassa`, the screen opened, the scans.
Avvio avvio(const QString& dirCassa, long long articoli, int giro) {
    Avvio a;
    system::impostaCartellaConf(dirCassa);
    sessione(dirCassa);
    Cronometro apertura;
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    QCoreApplication::processEvents();
    a.apertura = apertura.misura();
    // The screen settles: what it posted for later runs now, before the
    // cashier's first scan.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Codes spread over the key space, new in every repetition.
    const auto codiceN = [&](int n) {
        const long long passo = articoli / (scansioniSeguenti + 1);
        return codice((giro * 104729LL + n * passo + passo / 2) % articoli);
    };
    a.prima = scansione(s, codiceN(0));
    std::vector<double> muro, cpu;
    for (int n = 1; n <= scansioniSeguenti; ++n) {
        nuovoScontrino(s);
        const Misura m = scansione(s, codiceN(n));
        muro.push_back(m.muroMs), cpu.push_back(m.cpuMs);
    }
    a.seguente = {intervallo(muro).mediana, intervallo(cpu).mediana};
    nuovoScontrino(s);
    scaricaSchermi();
    return a;
}

Avvio avvioInUnAltroProcesso(const InstallazioneTemporanea& inst, long long articoli, int giro) {
    fuoriDallaCache(inst.percorsoDatabase());
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--avvio"), inst.dirCassa(), QString::number(articoli),
                  QString::number(giro)});
    figlio.waitForFinished(600000);
    const QList<QByteArray> n = figlio.readAllStandardOutput().trimmed().split(' ');
    if (n.size() != 6) {
        std::fprintf(stderr, "the child of %lld articles failed\n", articoli);
        std::exit(1);
    }
    return {{n[0].toDouble(), n[1].toDouble()},
            {n[2].toDouble(), n[3].toDouble()},
            {n[4].toDouble(), n[5].toDouble()}};
}

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvella::system::fissaZona();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orvella::system::impostaOrologio(momentoDiProva(), false);
    if (argc == 5 && std::string(argv[1]) == "--avvio") {
        const Avvio a =
            avvio(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]), std::atoi(argv[4]));
        std::printf("%.3f %.3f %.3f %.3f %.3f %.3f\n", a.apertura.muroMs, a.apertura.cpuMs,
                    a.prima.muroMs, a.prima.cpuMs, a.seguente.muroMs, a.seguente.cpuMs);
        return 0;
    }
    const int ripetizioni = argc > 1 ? std::atoi(argv[1]) : 9;
    std::printf("Building the installations...\n");
    std::fflush(stdout);
    const long long dimensioni[] = {1000, 1000000};
    std::unique_ptr<InstallazioneTemporanea> installazioni[2];
    for (int d = 0; d < 2; ++d)
        installazioni[d] = installazioneCon(dimensioni[d]);

    Alternanza a;
    std::map<std::string, Avvio> ultimo;
    int giro = 0;
    for (int d = 0; d < 2; ++d) {
        const std::string n = "/" + std::to_string(dimensioni[d]);
        // One child gives three figures: its run is the first of the three,
        // the other two read what it measured.
        a.aggiungi("Apertura" + n, [&, d, n] {
            ultimo[n] = avvioInUnAltroProcesso(*installazioni[d], dimensioni[d], ++giro);
            return ultimo[n].apertura;
        });
        a.aggiungi("PrimaScansione" + n, [&, n] { return ultimo[n].prima; });
        a.aggiungi("ScansioneSeguente" + n, [&, n] { return ultimo[n].seguente; });
    }
    a.esegui(ripetizioni);

    std::printf("\nThe till started with its database out of the system's cache (median (min-max)"
                " of %d starts each):\n",
                ripetizioni);
    a.stampa();
    std::printf("\nThe first scan after a start / a later scan, start by start:\n");
    for (const long long d : dimensioni) {
        const std::string n = "/" + std::to_string(d);
        std::printf("  %8lld articles: wall %s   CPU %s  (target: at most 2)\n", d,
                    a.rapportoMuro("PrimaScansione" + n, "ScansioneSeguente" + n).testo().c_str(),
                    a.rapportoCpu("PrimaScansione" + n, "ScansioneSeguente" + n).testo().c_str());
    }
    std::printf(
        "  later scan, 1,000,000 / 1,000 articles: wall %s\n",
        a.rapportoMuro("ScansioneSeguente/1000000", "ScansioneSeguente/1000").testo().c_str());
    std::fflush(stdout);
    return 0;
}
