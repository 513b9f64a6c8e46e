// A 40-line receipt of each printer type, from the start of its writer to the
// last byte at the printer: types "1" and "4" to a test printer on a
// pseudo-terminal (which does not throttle), type "3" into the command file
// and read back whole as the driver reads it. The time is given as a share of
// the bytes' time on the wire at 9600 baud (10 bits a byte), the printer's own
// pace: the program adds nothing noticeable when it stays small.
// Target: at most 0.05 for every type.
//
//   bench_printing_bench [rounds]        (default 51; the median is reported)

#include "core/records/line_kinds.h"
#include "core/records/records.h"
#include "printing/axon/axon_file.h"
#include "printing/axon/receipt_axon.h"
#include "printing/receipt_printer.h"
#include "printing/serial/receipt_serial.h"
#include "shell/till.h"
#include "support/bench_report.h"
#include "support/temp_config.h"
#include "support/test_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace orvella;
using Orologio = std::chrono::steady_clock;

namespace {

// Builds the one receipt that every printer type writes: 40 article lines followed by a total and
// a cash line, 42 in all. It depends on nothing but the loop counter, so each round sends
// identical bytes and can be compared with a document built beforehand. Line i = 1, for example,
// has quantity 2, price 137, line total 274 and department 2.
printing::IstantaneaScontrino scontrino40() {
    printing::IstantaneaScontrino s;
    std::int64_t totale = 0;
    for (int i = 1; i <= 40; ++i) {
        printing::RigaScontrino r;
        r.bns = i;
        r.tiporecord = records::TipoRecord::rigaArticolo;
        // The eight fixed digits and the counter padded to five make a 13-digit code, different on
        // each line.
        r.eanrig = QStringLiteral("80000000%1").arg(i, 5, 10, QLatin1Char('0'));
        r.descrizione = QStringLiteral("ARTICOLO DI PROVA %1").arg(i);
        r.quantita = i % 3 + 1;
        r.prezzo = 100 + 37 * i;
        r.totrig = std::int64_t(r.quantita) * r.prezzo;
        r.codrep = i % 6 + 1;
        totale += r.totrig;
        s.righe.push_back(r);
    }
    auto chiusura = [&](int tipo, std::int64_t importo) {
        printing::RigaScontrino r;
        r.bns = int(s.righe.size()) + 1;
        r.tiporecord = tipo;
        r.quantita = 1;
        r.prezzo = r.totrig = importo;
        s.righe.push_back(r);
    };
    chiusura(records::TipoRecord::rigaTotale, totale);
    chiusura(records::TipoRecord::rigaContanti, totale);
    s.operatore = QStringLiteral("CASSIERE");
    s.nrcassa = 1;
    s.bnumer = 125;
    s.largScontrino = 32;
    s.tessera = QString(13, u' ');
    return s;
}

// Ten bits a byte at 9600 baud is 960 bytes a second, so 1,920 bytes take 2 s. The conversion to
// double comes first and keeps the division from truncating.
double lineaSecondi(qsizetype byte) {
    return double(byte) * 10 / 9600;
}

// One row of the final table. `byte` is the size of the expected document, from which the wire
// time is worked out; `nome` is not copied, so its text must outlive the row.
struct Risultato {
    const char* nome;
    qsizetype byte;
    test::Intervallo tempi; // seconds
};

// Times each call of `prova` on its own. The clock stops when `prova` returns, so it must itself
// wait until the output has arrived.
Risultato misura(const char* nome, qsizetype byte, int giri, const std::function<void()>& prova) {
    std::vector<double> tempi;
    for (int i = 0; i < giri; ++i) {
        const auto inizio = Orologio::now();
        prova();
        tempi.push_back(std::chrono::duration<double>(Orologio::now() - inizio).count());
    }
    return {nome, byte, test::intervallo(tempi)};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0 from atoi, which is raised to 1, so there is at least one
    // sample to take a median from.
    const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    test::TempConfig conf;
    test::TestPrinter printer;
    if (!printer.pronta()) {
        std::fprintf(stderr, "test printer: %s\n", qPrintable(printer.errore()));
        return 1;
    }
    printer.installaComePorta(1);
    QTemporaryDir cartella;
    records::PercorsiCassa.dirCassa = cartella.path() + u'/';
    records::PercorsiCassa.fileAxon =
        records::PercorsiCassa.dirCassa + QStringLiteral("axon/scontrino.tx");
    printing::axon::preparaCartella(shell::stampanteCassa().fileAxon);
    records::ImpostazioniCassa.portaStampante = 1;

    const printing::IstantaneaScontrino s = scontrino40();
    std::vector<Risultato> risultati;
    bool tuttoArrivato = true;

    // The caller builds `documento` before any round starts, so that work is not timed; its size
    // tells each round how many bytes to wait for.
    auto seriale = [&](const char* nome, records::TipoPorta tipo, const QByteArray& documento) {
        records::ImpostazioniCassa.tipoporta = tipo;
        risultati.push_back(misura(nome, documento.size(), giri, [&] {
            // Drops the bytes of the round before, since the whole of what was received is
            // compared with one document.
            printer.svuota();
            const printing::Esito esito = printing::stampaScontrino(shell::stampanteCassa(), s);
            // The wait comes first, so the time includes the last byte's arrival. The old value of
            // `tuttoArrivato` stands last: the checks run in every round, yet one failure keeps it
            // false to the end.
            tuttoArrivato = printer.attendiByte(documento.size(), 10000) && esito.riuscito() &&
                            printer.ricevuti() == documento && tuttoArrivato;
        }));
    };
    seriale("type 1, XON/XOFF CUSTOM", records::TipoPorta::customSeriale,
            printing::documentoXONXOFFc(s).join());
    seriale("type 4, plain XON/XOFF", records::TipoPorta::xonxoff,
            printing::documentoXONXOFF(s).join());

    // The expected command file, each record ended by CR LF, the last one included.
    QByteArray file;
    for (const auto& r : printing::documentoAXON(s)) {
        file += r.byte() + "\r\n";
    }
    // Set before the rounds, each of which asks for the till's printer again.
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::axon;
    risultati.push_back(misura("type 3, AXON command file", file.size(), giri, [&] {
        const printing::Esito esito = printing::stampaScontrino(shell::stampanteCassa(), s);
        QFile letto(records::PercorsiCassa.fileAxon); // the driver reads and takes it
        // Removing the file makes the next round read one written anew, not a leftover with the
        // same content.
        tuttoArrivato = esito.riuscito() && letto.open(QIODevice::ReadOnly) &&
                        letto.readAll() == file && letto.remove() && tuttoArrivato;
    }));

    std::printf("A 40-line receipt, median (min-max) of %d rounds\n", giri);
    std::printf("  %-28s %7s %12s %24s %24s %8s\n", "printer type", "bytes", "wire 9600",
                "writer, ms", "share", "target");
    // Starts from the arrival checks, so a fast writer whose document came through damaged still
    // ends in exit code 1.
    bool riuscito = tuttoArrivato;
    for (const Risultato& r : risultati) {
        const double filo = lineaSecondi(r.byte);
        // Shares of the wire time: a document of 1,920 bytes may take 100 ms of its 2 s. Only the
        // median is held to the target; a slow single round shows in the maximum without failing
        // the run.
        const test::Intervallo quota{r.tempi.mediana / filo, r.tempi.minimo / filo,
                                     r.tempi.massimo / filo};
        const test::Intervallo ms{r.tempi.mediana * 1000, r.tempi.minimo * 1000,
                                  r.tempi.massimo * 1000};
        riuscito = riuscito && quota.mediana <= 0.05;
        std::printf("  %-28s %7lld %10.1f ms %24s %24s %8s\n", r.nome,
                    static_cast<long long>(r.byte), filo * 1000, ms.testo(3).c_str(),
                    quota.testo(4).c_str(), quota.mediana <= 0.05 ? "<= 0.05" : "MISSED");
    }
    if (!tuttoArrivato) {
        std::printf("  a document did not arrive whole\n");
    }
    return riuscito ? 0 : 1;
}
