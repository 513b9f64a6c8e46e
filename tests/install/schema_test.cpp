// The schema of a new installation: every table and field that the screens,
// the sale engine, the printed documents and the closing use, with its type
// and width, and the indexes of the hot paths.

#include "core/db/schema_names.h"
#include "installazione.h"
#include "lettura.h"
#include "support/temp_installation.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using orvella::test::InstallazioneTemporanea;
using orvella::test::Lettura;

namespace {

// The fields of each table as "name:TYPE", gathered from every screen and
// document that reads or writes them.
const char* const giornale =
    "bns:INTEGER bannoc:INTEGER bnumer:INTEGER bdator:TEXT bora:TEXT prezzo:REAL "
    "quantita:REAL codutente:INTEGER tiporecord:INTEGER totrig:REAL sconto:INTEGER "
    "descrizione:VARCHAR(50) desoff:VARCHAR(50) codofferta:INTEGER codrep:INTEGER "
    "desrep:VARCHAR(35) eanrig:VARCHAR(13) operatore:INTEGER tessera:VARCHAR(13) "
    "progressivo:INTEGER bflag3:VARCHAR(1) bflag1:VARCHAR(1) bflag2:VARCHAR(1) "
    "numcassa:INTEGER";

// The names have no types here because campiAttesi() adds INTEGER to them. The list is kept
// separately from the one in the schema header: the installed table is compared with both, so a
// name wrong in either shows up. A new right has to be added in both places.
const char* const diritti =
    "archivi chiusura_fiscale test_cassa vendita articoli clienti offerte iva operatori reparti "
    "società dati articoli_gestione iva_gestione iva_cancella clienti_gestione clienti_cancella "
    "offerte_gestione offerte_cancella operatori_gestione operatori_cancella operatori_stampa "
    "reparti_gestione reparti_cancella reparti_stampa società_gestione dati_punti dati_totale "
    "dati_articolo storno sconto_articoli annulla_scontrino prelievo acconti cancella_riga "
    "visualizza_totali reso_merce sconto_totale sospendi_scontrino versamento fondo_cassa "
    "ristampa_scontrino apri_cassetto";

// Maps each table to its fields in one text, separated by single spaces. The text is later split
// at the spaces, so neither a name nor a type may contain one: "VARCHAR(50)" works, "VARCHAR (50)"
// would become two fields.
std::map<QString, QString> campiAttesi() {
    QString commessi = QStringLiteral(
        "codcommesso:INTEGER dsccommesso:VARCHAR(30) password:TEXT password_intera:TEXT "
        "tot_scontrini:INTEGER tot_scontrini_annullati:INTEGER tot_incasso:REAL");
    // Extends the fixed fields with one entry per right, so "storno" becomes " storno:INTEGER".
    // The leading space is the separator from the entry before.
    for (const QString& d : QString::fromUtf8(diritti).split(' ')) {
        commessi += QStringLiteral(" %1:INTEGER").arg(d);
    }
    // The columns of codean_testo have no declared type, so their entries end at the colon, which
    // is how campiDi() renders them. movimenti and venmo use the same text, so a field added to
    // one is expected in the other as well.
    return {
        {"utenti",
         QString::fromUtf8(
             "codutente:INTEGER dscutente:VARCHAR(50) ragsoc2:VARCHAR(50) codfis:VARCHAR(16) "
             "piva:VARCHAR(11) indirizzo:VARCHAR(30) cap:VARCHAR(5) località:VARCHAR(20) "
             "pr:VARCHAR(2) attività:VARCHAR(30) note:TEXT codlis:VARCHAR(10) banca:VARCHAR(50) "
             "abi:VARCHAR(5) cab:VARCHAR(5) cc:VARCHAR(12) cin:VARCHAR(1) tipo:VARCHAR(1) "
             "telefono1:VARCHAR(16) telefono2:VARCHAR(16) fax:VARCHAR(16) tipoporta:VARCHAR(1) "
             "nrcassa:INTEGER codneg:INTEGER nomedbrete:VARCHAR(255) tastVirt:VARCHAR(1) "
             "tessera:VARCHAR(7) statocassa:VARCHAR(1) codcommesso:INTEGER "
             "statoscontrino:VARCHAR(1) fatpre:VARCHAR(50)")},
        {"comunicazioni", "codCom:INTEGER descom:VARCHAR(50) param1:VARCHAR(1) param2:INTEGER"},
        {"porte", "codPorta:INTEGER descPorta:VARCHAR(30)"},
        {"anni", "anno:INTEGER"},
        {"commessi", commessi},
        {"clienti",
         "codcliente:INTEGER cognome:VARCHAR(50) nome:VARCHAR(50) codfis:VARCHAR(16) "
         "piva:VARCHAR(11) sconto:REAL indirizzo:VARCHAR(50) cap:VARCHAR(5) citta:VARCHAR(20) "
         "provincia:VARCHAR(2) telefono1:VARCHAR(20) telefono2:VARCHAR(20) email:VARCHAR(35) "
         "fax:VARCHAR(20) stato:VARCHAR(1) tessera:VARCHAR(13) puntiaccum:REAL puntiutil:REAL "
         "puntisal:REAL punticalc:REAL note:TEXT sel:VARCHAR(1) datanascita:TEXT"},
        {"codean",
         QString::fromUtf8("eanare:VARCHAR(13) desart:VARCHAR(50) przpub:REAL ivart:INTEGER "
                           "codrep:INTEGER tipart:INTEGER valore_app:REAL numpro:INTEGER "
                           "qtaEntrata:REAL qtaUscita:REAL giacenza:REAL pezzi_app:INTEGER "
                           "Incasso:REAL Quantità:REAL")},
        {"codean_testo", "eanare: desart:"},
        {"reparti", QString::fromUtf8("reparto:INTEGER descrizione:VARCHAR(35) iva:VARCHAR(2) "
                                      "prezzo:REAL fmarg:VARCHAR(1) marg:REAL incasso:REAL "
                                      "quantità:REAL note:TEXT")},
        {"aliquote", "codali:VARCHAR(2) dscaliquo:VARCHAR(35) dscbreve:VARCHAR(35) perce:REAL"},
        {"offerte",
         "offerta:INTEGER descrizione:VARCHAR(50) data_inizio:TEXT ora_inizio:TEXT "
         "data_fine:TEXT ora_fine:TEXT prezzo:REAL soglia:REAL omaggio:REAL sconto:REAL "
         "scoval:REAL puntif:REAL pezzi_app:INTEGER valore_app:INTEGER progressivo:INTEGER "
         "tipo:INTEGER bdator:TEXT bdat_lett:VARCHAR(30) operazione:VARCHAR(1)"},
        {"offerte_scontrino", "bannoc:INTEGER bnumer:INTEGER offerta:INTEGER pezzi_app:REAL"},
        {"funzioni", "codice:INTEGER descrizione:VARCHAR(20) soglia:REAL data_in:TEXT data_fi:TEXT "
                     "lun:VARCHAR(1) mar:VARCHAR(1) mer:VARCHAR(1) gio:VARCHAR(1) ven:VARCHAR(1) "
                     "sab:VARCHAR(1) dom:VARCHAR(1)"},
        {"info", "codInfo:INTEGER descrizione:VARCHAR(20) dataOra:TEXT par1:INTEGER"},
        {"somme_giornale", "bannoc:INTEGER codutente:INTEGER tiporecord:INTEGER centesimi:INTEGER"},
        {"totali",
         "nrcassa:INTEGER contanti:REAL bancomat:REAL carte:REAL tickets:REAL prelievi:REAL "
         "versamenti:REAL acconti:REAL apertura:REAL restoTicket:REAL rientroTicket:REAL "
         "saldo:REAL"},
        {"movimenti", giornale},
        {"venmo", giornale},
        {"punti_scontrino",
         "bannoc:INTEGER bnumer:INTEGER guadagnati:INTEGER usati:INTEGER saldo:REAL"},
        {"stato_stampa", "codutente:INTEGER troncato:INTEGER"},
        {"documenti_da_stampare", "ordine:INTEGER codutente:INTEGER bannoc:INTEGER "
                                  "bnumer:INTEGER documento:VARCHAR(1) fallito:INTEGER"},
        {"somme_archivio", "bdator:TEXT operatore:INTEGER scontrini:INTEGER centesimi:INTEGER"},
        {"somme_archivio_operatori", "operatore:INTEGER scontrini:INTEGER centesimi:INTEGER"},
    };
}

// "name:TYPE" of every column of `tabella`, as the database declares it.
QStringList campiDi(const Lettura& db, const QString& tabella) {
    QStringList campi;
    for (const auto& riga :
         db.righe(QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"), {tabella})) {
        // The colon is added even when the type is empty, so a column without a type reads
        // "eanare:".
        campi << riga[0].toString() + QLatin1Char(':') + riga[1].toString();
    }
    return campi;
}

// One installation without demo data serves the whole suite, which is enough because its tests
// just read the schema. The password matters here no further than being one that the installer
// accepts.
class Schema : public orvella::test::InstallazioneCondivisa<false, 1234> {};

// The comparison works both ways: a missing table fails, and so does one that campiAttesi() does
// not list. The pattern needs its last underscore, since it hides the index's storage tables but
// keeps codean_testo itself, which is in the map. GLOB also takes the underscore literally, where
// LIKE would match any character.
TEST_F(Schema, HasExactlyTheTablesOfTheTill) {
    // The article searches' text index keeps its own storage in tables of its
    // name: they are its, not the till's.
    const QStringList tabelle = db().colonna("SELECT name FROM sqlite_master WHERE type = 'table'"
                                             " AND name NOT GLOB 'codean_testo_*' ORDER BY name");
    QStringList attese;
    for (const auto& [tabella, campi] : campiAttesi()) {
        attese << tabella;
    }
    // The names are lower-case ASCII letters and underscores, so Qt's order and SQLite's ORDER BY
    // agree.
    attese.sort();
    EXPECT_EQ(tabelle, attese);
}

TEST_F(Schema, EveryFieldExistsWithItsTypeAndWidth) {
    const Lettura lettura = db();
    for (const auto& [tabella, elenco] : campiAttesi()) {
        QStringList attesi = elenco.split(QLatin1Char(' '));
        QStringList trovati = campiDi(lettura, tabella);
        // Sorting both lists leaves the order of the columns out of this test. An extra column, a
        // missing one or another width still fails: VARCHAR(30) in place of VARCHAR(50) makes two
        // different entries.
        attesi.sort();
        trovati.sort();
        EXPECT_EQ(trovati, attesi) << tabella.toStdString();
    }
}

TEST_F(Schema, JournalTablesHaveTheSameColumnsInTheSameOrder) {
    const Lettura lettura = db();
    // The lists are left unsorted on purpose. A copy with INSERT ... SELECT * pairs columns by
    // position, so equal names in another order would put values into the wrong fields without an
    // error.
    EXPECT_EQ(campiDi(lettura, "movimenti"), campiDi(lettura, "venmo"));
}

TEST_F(Schema, RightNamesOfTheHeaderAreTheRightColumns) {
    const Lettura lettura = db();
    QStringList colonne;
    for (const char* nome : orvella::db::commessi::diritti) {
        // The suffix gives the names the form that campiDi() returns, so the search below checks
        // name and type together.
        colonne << QString::fromUtf8(nome) + QStringLiteral(":INTEGER");
    }
    const QStringList tutte = campiDi(lettura, "commessi");
    for (const QString& c : colonne) {
        EXPECT_TRUE(tutte.contains(c)) << c.toStdString();
    }
    // Fixes the length of the header's list, so adding or removing a right means changing this
    // number and the sum at the end of the test too.
    EXPECT_EQ(colonne.size(), 43);
    // removeDuplicates() returns how many entries it dropped. A name listed twice would still be
    // found in the table and could hide a missing right behind the correct total.
    EXPECT_EQ(colonne.removeDuplicates(), 0);
    // Besides the rights: key, name, two hashes and three counters.
    EXPECT_EQ(tutte.size(), 43 + 7);
}

TEST_F(Schema, NamedIndexesExist) {
    // The result also holds the indexes that SQLite makes for its constraints, such as
    // sqlite_autoindex_codean_1, so the test looks for names in it instead of comparing the whole
    // list.
    const QStringList indici =
        db().colonna("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
    for (const char* nome : {"codutente", "codcommesso"}) {
        EXPECT_TRUE(indici.contains(QString::fromLatin1(nome))) << nome;
    }
}

// The queries of the hot paths find their rows through an index, without a
// scan of the table and without sorting.
TEST_F(Schema, HotQueriesUseAnIndex) {
    // The expected text is matched against SQLite's own wording of the plan. A named index appears
    // under its name, an index made for a UNIQUE or PRIMARY KEY constraint as sqlite_autoindex_
    // with the table and a number, and a lookup by integer key as PRIMARY KEY. Renaming an index,
    // or changing the order of constraints in a table, therefore means updating these rows.
    struct Caso {
        const char* sql;
        const char* indice; // text the plan must hold
    } casi[] = {
        {"SELECT * FROM codean WHERE eanare = ?", "sqlite_autoindex_codean_1"},
        {"SELECT * FROM codean WHERE eanare GLOB '200001*' ORDER BY eanare",
         "sqlite_autoindex_codean_1"},
        {"SELECT * FROM codean WHERE codrep = ? ORDER BY desart", "codean_codrep_desart"},
        {"SELECT * FROM codean WHERE numpro = ?", "codean_numpro"},
        {"SELECT * FROM clienti WHERE tessera = ?", "clienti_tessera"},
        {"SELECT * FROM commessi WHERE codcommesso = ?", "PRIMARY KEY"},
        {"SELECT * FROM utenti WHERE codutente = 1", "PRIMARY KEY"},
        {"SELECT * FROM movimenti WHERE bnumer = ? AND bannoc = ? ORDER BY bannoc, bnumer, bns",
         "movimenti_scontrino"},
        {"SELECT bnumer FROM movimenti WHERE bannoc = ? AND bflag3 = 'P'", "movimenti_aperti"},
        {"SELECT bnumer FROM movimenti WHERE bannoc = ? AND bflag2 = 'S'", "movimenti_sospesi"},
        {"SELECT max(progressivo) FROM movimenti WHERE bdator = ?", "movimenti_progressivo"},
        {"SELECT max(progressivo) FROM venmo WHERE bdator = ?", "venmo_progressivo"},
        {"SELECT * FROM movimenti WHERE progressivo = ? AND bdator = ? ORDER BY bns",
         "movimenti_progressivo"},
        {"SELECT * FROM venmo WHERE progressivo = ? AND bdator = ? ORDER BY bns",
         "venmo_progressivo"},
        {"SELECT * FROM venmo WHERE tiporecord = 13 AND bdator = ?", "venmo_tipo"},
        {"SELECT * FROM offerte WHERE offerta = ?", "PRIMARY KEY"},
        {"SELECT * FROM reparti WHERE reparto = ?", "PRIMARY KEY"},
        {"SELECT pezzi_app FROM offerte_scontrino WHERE bannoc = ? AND bnumer = ? AND offerta = ?",
         "sqlite_autoindex_offerte_scontrino_1"},
        {"SELECT 1 FROM codean WHERE eanare >= ? AND eanare < ? AND length(eanare) = 13"
         " ORDER BY eanare LIMIT 1",
         "sqlite_autoindex_codean_1"},
    };
    const Lettura lettura = db();
    // The question marks stay unbound, because EXPLAIN QUERY PLAN describes how the query would
    // run without running it. A GLOB pattern with a fixed beginning can use the index as a range:
    // '200001*' covers the codes from 200001 up to, but not including, 200002.
    for (const Caso& caso : casi) {
        QStringList piano;
        for (const auto& riga :
             lettura.righe(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(caso.sql))) {
            // Column 3 of the plan is its readable description; the ones before it are numbers
            // that link the steps.
            piano << riga.value(3).toString();
        }
        // A plan can have several steps. Joined into one text, they can be searched at once, and
        // the failure message shows the plan whole.
        const QString testo = piano.join(QLatin1String(" | "));
        EXPECT_TRUE(testo.contains(QString::fromLatin1(caso.indice)))
            << caso.sql << ": " << testo.toStdString();
        // SEARCH means that SQLite goes straight to the matching rows, SCAN that it walks through
        // a table or an index from end to end. A scan is refused even when it goes through the
        // expected index, which the check above would let pass.
        EXPECT_FALSE(testo.contains(QLatin1String("SCAN")))
            << caso.sql << ": " << testo.toStdString();
        // This text appears when rows have to be collected and sorted before they are returned. An
        // index on codrep and then desart avoids it for the list of a department, since the rows
        // of one codrep already come in the order of desart.
        EXPECT_FALSE(testo.contains(QLatin1String("TEMP B-TREE")))
            << caso.sql << ": " << testo.toStdString();
    }
}

TEST(Caselle, HasItsFourTablesEachWithFlag) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("caselle.mdb");
    ASSERT_TRUE(orvella::installazione::creaCaselle(percorso).riuscito());
    const Lettura db(percorso);
    for (const char* tabella : {"articoli", "offerte", "reparti", "tessere"}) {
        // The lists must be equal, so a second column in one of these tables fails as well.
        EXPECT_EQ(campiDi(db, tabella), QStringList{"flag:INTEGER"}) << tabella;
    }
    // The file exists from the call above, so a second creation at the same path must be refused,
    // just as creaInstallazione() refuses an existing database.
    EXPECT_FALSE(orvella::installazione::creaCaselle(percorso).riuscito());
}

} // namespace
