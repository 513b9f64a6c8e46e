/*
 * Fills both journals with sample receipts, opens the archive form over them and hands the wanted
 * form to save(). Both drawings start from one helper, which inserts the rows first, unloads an
 * archive left by an earlier drawing and shows it again with the main form as its caller. The
 * viewer drawing goes on from there by choosing a row and pressing a key, so it needs the archive
 * loaded and filled before it.
 */
#include "archive_shots.h"

#include "capture.h"
#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/closing/receipt_archive_screen.h"
#include "screens/closing/receipt_viewer_screen.h"
#include "screens/shell/home_screen.h"

namespace orvella::screenshot {

namespace {

// Three closed receipts in each journal: an article, the total, the cash.
void scontrini() {
    auto db = db::Database::apri(records::PercorsiCassa.dbDati);
    const QDate oggi = system::oggi();
    for (const char* tabella : {"movimenti", "venmo"}) {
        for (int n = 1; n <= 3; ++n) {
            // Rows of movimenti are dated today, those of venmo one, two and three days back, so
            // the archived receipts of one run fall on different days.
            const QDate giorno =
                QLatin1String(tabella) == QLatin1String("venmo") ? oggi.addDays(-n) : oggi;
            // Gives 3.40, 5.90 and 8.40 for receipts 1 to 3; the article has quantity 1, so this
            // one figure serves as its price, the total and the cash.
            const double totale = 2.5 * n + 0.9;
            const struct {
                int bns, tipo;
                const char* ean;
                const char* descrizione;
            } righe[] = {{1, 3, "8001234000011", "SPAGHETTI 500G"},
                         {2, 13, "TOTALE", "== TOTALE =="},
                         {3, 17, "CONTANTI", "== CONTANTI =="}};
            for (const auto& r : righe)
                db->exec(std::string("INSERT INTO ") + tabella +
                             " (bannoc, bnumer, bns, bdator, bora, tiporecord, eanrig,"
                             " descrizione, quantita, prezzo, totrig, operatore, progressivo,"
                             " tessera, bflag3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 2, ?,"
                             " '0401000000012', 'S')",
                         {giorno.year(), n, r.bns, giorno,
                          QStringLiteral("%1:15:00").arg(9 + n, 2, 10, QLatin1Char('0')), r.tipo,
                          QString::fromLatin1(r.ean), QString::fromLatin1(r.descrizione), totale,
                          totale, n});
        }
    }
}

ristampa01& archivio() {
    scontrini();
    // Each drawing opens the archive afresh, as the sales screen does.
    if (forms::formCaricato<ristampa01>())
        forms::schermo<ristampa01>().unload();
    ristampa01& a = forms::schermo<ristampa01>();
    a.setChiamante(&forms::schermo<main>());
    a.show();
    return a;
}

} // namespace

QStringList receiptArchiveVariants() {
    return {QStringLiteral("oggi"), QStringLiteral("chiusure")};
}

bool drawReceiptArchive(const QString& variant, const QString& file) {
    ristampa01& a = archivio();
    if (variant == QLatin1String("chiusure")) {
        a.Option1->click();
        a.Text1->clear();
    }
    return save(&a, file);
}

bool drawReceiptViewer(const QString&, const QString& file) {
    ristampa01& a = archivio();
    // The row is chosen before "vedi" is pressed, since that key opens the viewer on the current
    // receipt.
    a.flex1->onClick(1);
    a.tasto(QStringLiteral("vedi"))->click();
    return save(&forms::schermo<ristampa02>(), file);
}

} // namespace orvella::screenshot
