// The article searches on a small and on a very large catalogue, as the
// article list art06 runs them (the article search lis01 and the offer's
// picker art06b build the same conditions), and the opening of the article
// detail art15:
//   - Codice/N: a whole code typed into the code box, then Enter (one article);
//   - Inizio/N: the start of a description, "GRISSINI TORINESI" (five articles);
//   - Reparto/N: a department's name, "SURGELATI" (200 articles);
//   - Parola/N: a word inside the descriptions, "INTEGRALE" (one article in a
//     hundred: 10 of 1,000, 10,000 of 1,000,000);
//   - Comune/1000000: a word held by nearly every description, "ARTICOLO",
//     for which the index would name too many articles (tested on the
//     catalogue instead);
//   - Dettaglio/N: art15 opened on an article (its load: the article, its
//     offer, the VAT and department lists, the rights);
//   - Scansione: one plain SQLite scan of the 1,000,000 descriptions (the
//     count of those holding the word).
// N is 1,000 or 1,000,000 articles; each search counts its list, reads the
// grid's first page and lays it out, as the operator sees it, whatever the
// number of rows found. Targets: Codice, Inizio, Reparto and Dettaglio at
// 1,000,000 articles at most 2 times their time at 1,000; Parola/1000000 at
// most 1.5 times Scansione (and Comune, shown beside it). The ratios are printed after the runs.
// Building the large catalogue (with its text index) takes about a minute.

#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace orvella::test {
namespace {

const QDateTime adesso(QDate(2026, 6, 15), QTime(18, 0));

struct Catalogo {
    std::unique_ptr<InstallazioneTemporanea> installazione;
    std::shared_ptr<db::Database> db;
};
std::map<long, Catalogo> cataloghi;

// `quanti` articles over 100 departments, with the five "GRISSINI TORINESI",
// the 200 articles of "SURGELATI" and "INTEGRALE" in one description in a
// hundred, whatever the size.
Catalogo& catalogo(long quanti) {
    Catalogo& c = cataloghi[quanti];
    if (c.db)
        return c;
    c.installazione = std::make_unique<InstallazioneTemporanea>(true);
    c.db = db::Database::apri(c.installazione->percorsoDatabase());
    c.db->exec("WITH RECURSIVE n(x) AS (SELECT 10 UNION ALL SELECT x + 1 FROM n WHERE x < 109)"
               " INSERT INTO reparti (reparto, descrizione, iva) SELECT x, 'REPARTO ' || x, '22'"
               " FROM n");
    c.db->exec("INSERT INTO reparti (reparto, descrizione, iva) VALUES (7, 'SURGELATI', '10')");
    c.db->exec(
        "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?)"
        " INSERT INTO codean (eanare, desart, przpub, ivart, codrep, tipart, valore_app, numpro,"
        " qtaEntrata, qtaUscita, giacenza, pezzi_app)"
        " SELECT printf('70%011d', x),"
        " CASE WHEN x BETWEEN 300 AND 304 THEN 'GRISSINI TORINESI ' || x"
        " WHEN x % 100 = 42 THEN 'PANE INTEGRALE ' || printf('%07d', x)"
        " ELSE char(65 + x % 26, 65 + (x / 26) % 26, 65 + (x / 676) % 26) || ' ARTICOLO '"
        " || printf('%07d', x) || ' CONF ' || (x % 50) END,"
        " 1 + x % 700 / 100.0, 22, CASE WHEN x < 200 THEN 7 ELSE 10 + x % 100 END, 1, 0, 0,"
        " 10, 2, 8, 0 FROM n",
        {static_cast<std::int64_t>(quanti - 1)});
    c.db->valore("PRAGMA wal_checkpoint(TRUNCATE)");
    return c;
}

art06& elenco(long quanti) {
    Catalogo& c = catalogo(quanti);
    records::PercorsiCassa.dbDati = c.installazione->percorsoDatabase();
    records::OperatoreCorrente.codcommesso = 1;
    art06& l = forms::schermo<art06>();
    if (!l.isLoaded())
        l.load();
    return l;
}

void cerca(benchmark::State& state, const char* casella, const QString& testo) {
    art06& l = elenco(state.range(0));
    forms::TextBox* box = l.casella(QString::fromLatin1(casella));
    for (auto _ : state) {
        box->setText(testo);
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(box, &invio);
    }
    state.SetLabel(std::to_string(l.StatoElenco.numRecord) + " rows");
    scaricaSchermi();
}

void Codice(benchmark::State& state) {
    cerca(state, "eanw", QStringLiteral("7000000000777"));
}
BENCHMARK(Codice)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Inizio(benchmark::State& state) {
    cerca(state, "ricw", QStringLiteral("GRISSINI TORINESI"));
}
BENCHMARK(Inizio)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Reparto(benchmark::State& state) {
    cerca(state, "gruw", QStringLiteral("SURGELATI"));
}
BENCHMARK(Reparto)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Parola(benchmark::State& state) {
    cerca(state, "ricw", QStringLiteral("INTEGRALE"));
}
BENCHMARK(Parola)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Comune(benchmark::State& state) {
    cerca(state, "ricw", QStringLiteral("ARTICOLO"));
}
BENCHMARK(Comune)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Dettaglio(benchmark::State& state) {
    Catalogo& c = catalogo(state.range(0));
    records::PercorsiCassa.dbDati = c.installazione->percorsoDatabase();
    records::OperatoreCorrente.codcommesso = 1;
    c.db->exec("UPDATE codean SET numpro = 1 WHERE eanare = '7000000000777'");
    QString prezzo;
    for (auto _ : state) {
        art15& d = art15::apri(QStringLiteral("7000000000777"), QStringLiteral("L"), nullptr);
        prezzo = d.przsalw->text();
        state.PauseTiming();
        scaricaSchermi();
        state.ResumeTiming();
    }
    state.SetLabel(prezzo.toStdString());
}
BENCHMARK(Dettaglio)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Scansione(benchmark::State& state) {
    Catalogo& c = catalogo(1000000);
    std::int64_t trovati = 0;
    for (auto _ : state)
        trovati =
            c.db->valore("SELECT count(*) FROM codean WHERE desart LIKE '%INTEGRALE%'").intero();
    state.SetLabel(std::to_string(trovati) + " rows");
}
BENCHMARK(Scansione)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    return eseguiBenchmark(argc, argv, adesso, [](const TempiMediani& tempi) {
        std::printf("\nRatios, repetition by repetition: median (min-max)\n");
        for (const char* prova : {"Codice", "Inizio", "Reparto", "Dettaglio"}) {
            const std::string nome = prova;
            std::printf("%s/1000000 / %s/1000 = %s (target at most %s)\n", prova, prova,
                        tempi.testoRapporto(nome + "/1000000", nome + "/1000").c_str(),
                        nome == "Inizio" ? "1.5" : "2");
        }
        std::printf("Parola/1000000 / Scansione = %s (target at most 1.5)\n",
                    tempi.testoRapporto("Parola/1000000", "Scansione").c_str());
        std::printf("Comune/1000000 / Scansione = %s\n",
                    tempi.testoRapporto("Comune/1000000", "Scansione").c_str());
        cataloghi.clear();
    });
}
