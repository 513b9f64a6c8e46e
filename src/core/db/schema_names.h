/*
 * Turns the names of the schema into compile-time constants, so a misspelled constant stops the
 * build instead of failing when the SQL runs. The constants are plain C strings that fit
 * QString::arg, haTabella and the string_view parameters of Recordset; nothing here opens or
 * checks a database. They become part of the SQL text itself, while values go in as "?"
 * parameters. Two namespaces differ from the one-table pattern: giornale holds fields that
 * movimenti and venmo both take in, and caselle lists several tables. Changing a text here does
 * not rename anything in a database, so the schema must change with it.
 */
#pragma once
// The table and field names of dati.mdb (and of the server's mailbox
// caselle.mdb), in one place. Each table has its namespace with `tabella`
// and one constant per field, named like the field; accented names drop the
// accent in the C++ name only (`utenti::localita` is "località"). The texts
// are UTF-8. install/schema.sql creates exactly these tables and fields.
//
//   QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
//                     .arg(db::codean::tabella, db::codean::eanare);

#include <array>

namespace orvella::db {

namespace utenti {
// Many namespaces here declare a `tabella`, so opening two of them with using-directives in one
// scope makes a bare `tabella` ambiguous; write utenti::tabella. Constexpr pointers at namespace
// scope have internal linkage, so many source files can include this header without duplicate
// definitions at link time.
constexpr const char* tabella = "utenti";
constexpr const char* codutente = "codutente"; // also the name of its index
constexpr const char* dscutente = "dscutente";
constexpr const char* ragsoc2 = "ragsoc2";
constexpr const char* codfis = "codfis";
constexpr const char* piva = "piva";
constexpr const char* indirizzo = "indirizzo";
constexpr const char* cap = "cap";
// SQLite ignores case in identifiers for ASCII letters only, so "LOCALITÀ" does not match this
// name, and neither does "localita". Letters and bytes differ too: with à as a single code point
// this is 8 letters but 9 bytes, which matters to code that measures or cuts the text.
constexpr const char* localita = "località";
constexpr const char* pr = "pr";
constexpr const char* attivita = "attività"; // the company's e-mail address
constexpr const char* note = "note";
constexpr const char* codlis = "codlis";
constexpr const char* banca = "banca";
constexpr const char* abi = "abi";
constexpr const char* cab = "cab";
constexpr const char* cc = "cc";
constexpr const char* cin = "cin";
constexpr const char* tipo = "tipo";
constexpr const char* telefono1 = "telefono1";
constexpr const char* telefono2 = "telefono2";
constexpr const char* fax = "fax";
constexpr const char* tipoporta = "tipoporta";
constexpr const char* nrcassa = "nrcassa";
constexpr const char* codneg = "codneg";
constexpr const char* nomedbrete = "nomedbrete";
constexpr const char* tastVirt = "tastVirt";
constexpr const char* tessera = "tessera"; // the shop's 7-character card prefix
constexpr const char* statocassa = "statocassa";
// Has the same text as commessi::codcommesso, so a join of the two tables must put the table
// before the field; SQLite rejects the bare name as ambiguous.
constexpr const char* codcommesso = "codcommesso";
constexpr const char* statoscontrino = "statoscontrino";
constexpr const char* fatpre = "fatpre";
} // namespace utenti

namespace comunicazioni {
constexpr const char* tabella = "comunicazioni";
// The capital letter is free in SQL, where ASCII case is ignored, but an ordinary string
// comparison with this constant treats "codcom" as a different name.
constexpr const char* codCom = "codCom";
constexpr const char* descom = "descom";
constexpr const char* param1 = "param1";
constexpr const char* param2 = "param2";
} // namespace comunicazioni

namespace porte {
constexpr const char* tabella = "porte";
constexpr const char* codPorta = "codPorta";
constexpr const char* descPorta = "descPorta";
} // namespace porte

namespace anni {
constexpr const char* tabella = "anni";
constexpr const char* anno = "anno";
} // namespace anni

namespace commessi {
constexpr const char* tabella = "commessi";
constexpr const char* codcommesso = "codcommesso"; // also the name of its index
constexpr const char* dsccommesso = "dsccommesso";
// This hash and password_intera come from the same password, so a change of password has to write
// both; with only one written, the other still belongs to the old text.
constexpr const char* password = "password";               // hash of the login form
constexpr const char* password_intera = "password_intera"; // hash of the whole text
constexpr const char* tot_scontrini = "tot_scontrini";
constexpr const char* tot_scontrini_annullati = "tot_scontrini_annullati";
constexpr const char* tot_incasso = "tot_incasso";
// The rights: 0/1, allowed when the value reads as "1".
constexpr const char* archivi = "archivi";
constexpr const char* chiusura_fiscale = "chiusura_fiscale";
constexpr const char* test_cassa = "test_cassa";
constexpr const char* vendita = "vendita";
constexpr const char* articoli = "articoli";
// Some rights share their name with a table's namespace: commessi::clienti is a field of the
// operators' table, while db::clienti::tabella names a table of its own. Inside this namespace a
// bare `clienti` used as a value is the field.
constexpr const char* clienti = "clienti";
constexpr const char* offerte = "offerte";
constexpr const char* iva = "iva";
constexpr const char* operatori = "operatori";
constexpr const char* reparti = "reparti";
constexpr const char* societa = "società";
constexpr const char* dati = "dati";
// The suffixes are not regular: operatori and reparti have _gestione, _cancella and _stampa, iva,
// clienti and offerte lack _stampa, and articoli and societa have only _gestione. Use the
// constants rather than building a name from an area and a suffix, which could ask for a field
// that is not listed.
constexpr const char* articoli_gestione = "articoli_gestione";
constexpr const char* iva_gestione = "iva_gestione";
constexpr const char* iva_cancella = "iva_cancella";
constexpr const char* clienti_gestione = "clienti_gestione";
constexpr const char* clienti_cancella = "clienti_cancella";
constexpr const char* offerte_gestione = "offerte_gestione";
constexpr const char* offerte_cancella = "offerte_cancella";
constexpr const char* operatori_gestione = "operatori_gestione";
constexpr const char* operatori_cancella = "operatori_cancella";
constexpr const char* operatori_stampa = "operatori_stampa";
constexpr const char* reparti_gestione = "reparti_gestione";
constexpr const char* reparti_cancella = "reparti_cancella";
constexpr const char* reparti_stampa = "reparti_stampa";
constexpr const char* societa_gestione = "società_gestione";
constexpr const char* dati_punti = "dati_punti";
constexpr const char* dati_totale = "dati_totale";
constexpr const char* dati_articolo = "dati_articolo";
constexpr const char* storno = "storno";
constexpr const char* sconto_articoli = "sconto_articoli";
constexpr const char* annulla_scontrino = "annulla_scontrino";
constexpr const char* prelievo = "prelievo";
constexpr const char* acconti = "acconti";
constexpr const char* cancella_riga = "cancella_riga";
constexpr const char* visualizza_totali = "visualizza_totali";
constexpr const char* reso_merce = "reso_merce";
constexpr const char* sconto_totale = "sconto_totale";
constexpr const char* sospendi_scontrino = "sospendi_scontrino";
constexpr const char* versamento = "versamento";
constexpr const char* fondo_cassa = "fondo_cassa";
constexpr const char* ristampa_scontrino = "ristampa_scontrino";
// A further right needs its constant, an entry in `diritti` and a larger array size. More entries
// than the size fail to compile, but a size larger than the list compiles and leaves null pointers
// at the end, which a loop over the array would then use as names. An entry's place matters as
// well, since the editor's boxes follow it.
constexpr const char* apri_cassetto = "apri_cassetto";
// All 43, in the order of the operator editor's boxes.
constexpr std::array<const char*, 43> diritti = {archivi,
                                                 chiusura_fiscale,
                                                 test_cassa,
                                                 vendita,
                                                 articoli,
                                                 clienti,
                                                 offerte,
                                                 iva,
                                                 operatori,
                                                 reparti,
                                                 societa,
                                                 dati,
                                                 articoli_gestione,
                                                 iva_gestione,
                                                 iva_cancella,
                                                 clienti_gestione,
                                                 clienti_cancella,
                                                 offerte_gestione,
                                                 offerte_cancella,
                                                 operatori_gestione,
                                                 operatori_cancella,
                                                 operatori_stampa,
                                                 reparti_gestione,
                                                 reparti_cancella,
                                                 reparti_stampa,
                                                 societa_gestione,
                                                 dati_punti,
                                                 dati_totale,
                                                 dati_articolo,
                                                 storno,
                                                 sconto_articoli,
                                                 annulla_scontrino,
                                                 prelievo,
                                                 acconti,
                                                 cancella_riga,
                                                 visualizza_totali,
                                                 reso_merce,
                                                 sconto_totale,
                                                 sospendi_scontrino,
                                                 versamento,
                                                 fondo_cassa,
                                                 ristampa_scontrino,
                                                 apri_cassetto};
} // namespace commessi

namespace clienti {
constexpr const char* tabella = "clienti";
constexpr const char* codcliente = "codcliente";
constexpr const char* cognome = "cognome";
constexpr const char* nome = "nome";
// This field and several others here (piva, indirizzo, cap, telefono1, telefono2, fax, note) are
// also in utenti. In a free SELECT that joins both tables, Recordset::campo by name returns the
// first of the equal names, so rename one in the select list or read by position.
constexpr const char* codfis = "codfis";
constexpr const char* piva = "piva";
constexpr const char* sconto = "sconto";
constexpr const char* indirizzo = "indirizzo";
constexpr const char* cap = "cap";
// No accent was dropped here: the field's own text is "citta", unlike utenti::localita, whose text
// has one.
constexpr const char* citta = "citta";
constexpr const char* provincia = "provincia";
constexpr const char* telefono1 = "telefono1";
constexpr const char* telefono2 = "telefono2";
constexpr const char* email = "email";
constexpr const char* fax = "fax";
constexpr const char* stato = "stato";
constexpr const char* tessera = "tessera";
constexpr const char* puntiaccum = "puntiaccum";
constexpr const char* puntiutil = "puntiutil";
constexpr const char* puntisal = "puntisal";
constexpr const char* punticalc = "punticalc";
constexpr const char* note = "note";
constexpr const char* sel = "sel";
constexpr const char* datanascita = "datanascita";
} // namespace clienti

namespace codean {
constexpr const char* tabella = "codean";
// The journal's article field is spelled differently, giornale::eanrig, so a condition written for
// one table does not work on the other unchanged.
constexpr const char* eanare = "eanare";
constexpr const char* desart = "desart";
// A REAL amount in euro, so 12,50 is passed to Recordset::setCentesimi as 1250. Binary fractions
// are inexact (0.1 + 0.2 is not exactly 0.3), so compare and add amounts in whole cents.
constexpr const char* przpub = "przpub";
constexpr const char* ivart = "ivart";
constexpr const char* codrep = "codrep";
constexpr const char* tipart = "tipart";
constexpr const char* valore_app = "valore_app";
constexpr const char* numpro = "numpro";
constexpr const char* qtaEntrata = "qtaEntrata";
constexpr const char* qtaUscita = "qtaUscita";
constexpr const char* giacenza = "giacenza";
constexpr const char* pezzi_app = "pezzi_app";
constexpr const char* incasso = "Incasso";
// The spelling of this name varies by table: "Quantità" here, "quantità" in reparti and "quantita"
// in the journal. SQLite treats the first two as equal, because only the ASCII Q differs, but the
// journal's is another name; take the constant from the namespace of the table being queried.
constexpr const char* quantita = "Quantità";
} // namespace codean

namespace reparti {
constexpr const char* tabella = "reparti";
constexpr const char* reparto = "reparto";
constexpr const char* descrizione = "descrizione";
constexpr const char* iva = "iva";
constexpr const char* prezzo = "prezzo";
constexpr const char* fmarg = "fmarg";
constexpr const char* marg = "marg";
constexpr const char* incasso = "incasso";
constexpr const char* quantita = "quantità";
constexpr const char* note = "note";
} // namespace reparti

namespace aliquote {
constexpr const char* tabella = "aliquote";
constexpr const char* codali = "codali";
constexpr const char* dscaliquo = "dscaliquo";
constexpr const char* dscbreve = "dscbreve";
constexpr const char* perce = "perce";
} // namespace aliquote

namespace offerte {
constexpr const char* tabella = "offerte";
constexpr const char* offerta = "offerta";
constexpr const char* descrizione = "descrizione";
constexpr const char* data_inizio = "data_inizio";
constexpr const char* ora_inizio = "ora_inizio";
constexpr const char* data_fine = "data_fine";
constexpr const char* ora_fine = "ora_fine";
constexpr const char* prezzo = "prezzo";
constexpr const char* soglia = "soglia";
constexpr const char* omaggio = "omaggio";
constexpr const char* sconto = "sconto";
constexpr const char* scoval = "scoval";
constexpr const char* puntif = "puntif";
constexpr const char* pezzi_app = "pezzi_app";
constexpr const char* valore_app = "valore_app";
constexpr const char* progressivo = "progressivo";
constexpr const char* tipo = "tipo";
constexpr const char* bdator = "bdator";
constexpr const char* bdat_lett = "bdat_lett";
constexpr const char* operazione = "operazione";
} // namespace offerte

// The offers' piece counts of each receipt (the sale engine's).
namespace offerte_scontrino {
constexpr const char* tabella = "offerte_scontrino";
constexpr const char* bannoc = "bannoc";
constexpr const char* bnumer = "bnumer";
constexpr const char* offerta = "offerta";
// codean and offerte have a pezzi_app too. In this table the count belongs to one offer within one
// receipt, so a query for it needs bannoc, bnumer and offerta together; without the receipt's two
// fields it would mix counts of different receipts.
constexpr const char* pezzi_app = "pezzi_app";
} // namespace offerte_scontrino

namespace funzioni {
constexpr const char* tabella = "funzioni";
constexpr const char* codice = "codice";
constexpr const char* descrizione = "descrizione";
constexpr const char* soglia = "soglia";
constexpr const char* data_in = "data_in";
constexpr const char* data_fi = "data_fi";
// The seven fields lun to dom have no array like commessi::diritti, so code that goes through them
// has to list them itself.
constexpr const char* lun = "lun";
constexpr const char* mar = "mar";
constexpr const char* mer = "mer";
constexpr const char* gio = "gio";
constexpr const char* ven = "ven";
constexpr const char* sab = "sab";
constexpr const char* dom = "dom";
} // namespace funzioni

namespace info {
constexpr const char* tabella = "info";
constexpr const char* codInfo = "codInfo";
constexpr const char* descrizione = "descrizione";
constexpr const char* dataOra = "dataOra";
constexpr const char* par1 = "par1";
} // namespace info

namespace totali {
constexpr const char* tabella = "totali";
// Spelled nrcassa here and in utenti, but numcassa in the journal, so a join between them cannot
// use USING and must name both fields.
constexpr const char* nrcassa = "nrcassa";
constexpr const char* contanti = "contanti";
constexpr const char* bancomat = "bancomat";
constexpr const char* carte = "carte";
constexpr const char* tickets = "tickets";
constexpr const char* prelievi = "prelievi";
constexpr const char* versamenti = "versamenti";
constexpr const char* acconti = "acconti";
constexpr const char* apertura = "apertura";
constexpr const char* restoTicket = "restoTicket";
constexpr const char* rientroTicket = "rientroTicket";
constexpr const char* saldo = "saldo";
} // namespace totali

// The columns of a journal line, shared by `movimenti` (the open journal)
// and `venmo` (lines of earlier fiscal closings).
namespace giornale {
// The journal is read in the order bannoc, bnumer, bns: the first two pick the receipt and bns
// orders the lines within it. Sorting by bns without them would mix lines of different receipts.
constexpr const char* bns = "bns";
constexpr const char* bannoc = "bannoc";
constexpr const char* bnumer = "bnumer";
constexpr const char* bdator = "bdator";
constexpr const char* bora = "bora";
constexpr const char* prezzo = "prezzo";
constexpr const char* quantita = "quantita";
constexpr const char* codutente = "codutente";
constexpr const char* tiporecord = "tiporecord";
constexpr const char* totrig = "totrig";
constexpr const char* sconto = "sconto";
constexpr const char* descrizione = "descrizione";
constexpr const char* desoff = "desoff";
constexpr const char* codofferta = "codofferta";
constexpr const char* codrep = "codrep";
constexpr const char* desrep = "desrep";
constexpr const char* eanrig = "eanrig";
constexpr const char* operatore = "operatore";
constexpr const char* tessera = "tessera";
constexpr const char* progressivo = "progressivo";
// The order of the constants has no effect on access by name. A position passed to
// Recordset::campo counts the select list from 0, not the lines of this namespace.
constexpr const char* bflag3 = "bflag3";
constexpr const char* bflag1 = "bflag1";
constexpr const char* bflag2 = "bflag2";
constexpr const char* numcassa = "numcassa";
} // namespace giornale

namespace movimenti {
// The using-directive below lets movimenti::bannoc resolve to giornale::bannoc, so a field added
// to giornale appears in both journal tables and must exist in both. `tabella` stays outside
// giornale because it is what differs between them.
constexpr const char* tabella = "movimenti";
using namespace giornale;
} // namespace movimenti

namespace venmo {
// venmo::bannoc and movimenti::bannoc are the same constant, so code can handle either table by
// taking only the table name as a parameter.
constexpr const char* tabella = "venmo";
using namespace giornale;
} // namespace venmo

// The server's mailbox database of this till: four tables, each row with
// `flag` (1 = an update waiting).
namespace caselle {
// These constants are table names, not fields, and there is no caselle::tabella. The texts
// "offerte" and "reparti" also name tables of the main database, so the connection used decides
// which one a statement reaches; the article table is "articoli" here but "codean" there.
constexpr const char* articoli = "articoli";
constexpr const char* offerte = "offerte";
constexpr const char* reparti = "reparti";
constexpr const char* tessere = "tessere";
// One constant serves all four tables: a condition flag = 1 selects the waiting rows in whichever
// is queried.
constexpr const char* flag = "flag";
} // namespace caselle

} // namespace orvella::db
