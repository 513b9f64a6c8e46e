/*
 * Reads and writes the rows of commessi for the login, the operator screen and the counters
 * report. Values go in as bound parameters; the text of the SQL varies only by the list of rights
 * columns, whose order in records::colonneDiritti must be the same for names, placeholders,
 * parameters and result columns. Saving and deleting make their checks and their write inside one
 * db::Transazione, and a refusal returns an outcome before commit is reached. Passwords are hashed
 * through the password module before they are written.
 */
#include "customers/operators_db.h"

#include "core/db/query.h"
#include "core/db/transazione.h"
#include "core/format/number_parse.h"
#include "core/password/password.h"

#include <QRegularExpression>
#include <QVariantMap>

namespace orvella::customers {

std::vector<OperatoreElenco> elencoOperatori(db::Database& db) {
    std::vector<OperatoreElenco> elenco;
    // There is no filter, so the supervisor is listed with the others. Operators with equal names
    // come in no fixed order.
    db::Query operatori(db, "SELECT codcommesso, dsccommesso FROM commessi ORDER BY dsccommesso");
    while (operatori.next())
        elenco.push_back(
            {static_cast<int>(operatori.valore(0).intero()), operatori.valore(1).testo()});
    return elenco;
}

std::optional<CredenzialiOperatore> leggiCredenziali(db::Database& db, int codcommesso) {
    db::Query riga(db,
                   "SELECT dsccommesso, password, password_intera FROM commessi"
                   " WHERE codcommesso = ?",
                   {codcommesso});
    if (!riga.next())
        return std::nullopt;
    return CredenzialiOperatore{riga.valore(0).testo(), riga.valore(1).testo(),
                                riga.valore(2).testo()};
}

void riscriviPassword(db::Database& db, int codcommesso, const QString& chiara) {
    const password::Hash hash = password::hashDi(chiara);
    // Test and write are one statement, so nothing can change the row between them. Either column
    // is enough: if password already holds a hash but password_intera still equals chiara, the
    // second half of the OR matches and both are written.
    db.exec("UPDATE commessi SET password = ?, password_intera = ? WHERE codcommesso = ?"
            " AND (password = ? OR password_intera = ?)",
            {hash.login, hash.intera, codcommesso, chiara, chiara});
}

// ------------------------------------------------------ the operator screen

namespace {

// The 43 right columns as they stand in SQL: each quoted ("società" has an
// accent), joined by commas. Only names of the fixed table, never typed text.
QString colonneSql(const QString& dopo = {}) {
    QStringList colonne;
    // `dopo` follows each quoted name: left empty it gives the plain list for SELECT and INSERT,
    // with " = ?" it gives the SET list of an UPDATE, as in "a" = ?, "b" = ?.
    for (const char* c : records::colonneDiritti)
        colonne << QLatin1Char('"') + QString::fromUtf8(c) + QLatin1Char('"') + dopo;
    return colonne.join(QStringLiteral(", "));
}

// Appends the rights as 1 or 0 in array order. Parameters are matched to placeholders by position,
// so the call must come exactly where the rights columns stand in the statement.
void aggiungiDiritti(db::Parametri& parametri, const OperatoreDaSalvare& o) {
    for (const bool d : o.diritti)
        parametri.emplace_back(d ? 1 : 0);
}

// Used by both the insert and the update, so a name is stored alike either way. Trimming comes
// first, so leading blanks do not use up the 30 characters.
QString nomeDa(const QString& nome) {
    return nome.trimmed().left(30);
}

void inserisci(db::Database& db, const OperatoreDaSalvare& o, const password::Hash& hash) {
    QString segnaposto;
    // One placeholder for each right, after the four fixed ones: 43 rights make 47 in all, the
    // number of parameters built below. A column added to the INSERT needs its placeholder and its
    // parameter in the same position.
    for (std::size_t i = 0; i < records::colonneDiritti.size(); ++i)
        segnaposto += QStringLiteral(", ?");
    db::Parametri parametri{o.codcommesso, nomeDa(o.dsccommesso), hash.login, hash.intera};
    aggiungiDiritti(parametri, o);
    db.exec(QStringLiteral("INSERT INTO commessi (codcommesso, dsccommesso, password, "
                           "password_intera, %1) VALUES (?, ?, ?, ?%2)")
                .arg(colonneSql(), segnaposto)
                .toStdString(),
            parametri);
}

// The name and the rights of an existing row, and both hashes when given;
// the rows changed.
std::int64_t cambia(db::Database& db, const OperatoreDaSalvare& o,
                    const std::optional<password::Hash>& hash) {
    QString sql = QStringLiteral("UPDATE commessi SET dsccommesso = ?, ") + colonneSql(" = ?");
    db::Parametri parametri{nomeDa(o.dsccommesso)};
    aggiungiDiritti(parametri, o);
    // Without a hash the two password columns are not named at all, so the stored ones stay. With
    // one, its parameters must go in after the rights and before the code of the WHERE.
    if (hash) {
        sql += QStringLiteral(", password = ?, password_intera = ?");
        parametri.emplace_back(hash->login);
        parametri.emplace_back(hash->intera);
    }
    sql += QStringLiteral(" WHERE codcommesso = ?");
    parametri.emplace_back(o.codcommesso);
    return db.exec(sql.toStdString(), parametri);
}

bool esiste(db::Database& db, int codcommesso) {
    // The query selects the constant 1, so a Null result can only mean that no row matched,
    // whatever the row's own columns hold.
    return !db.valore("SELECT 1 FROM commessi WHERE codcommesso = ?", {codcommesso}).isNull();
}

} // namespace

std::optional<SchedaOperatore> leggiOperatore(db::Database& db, int codcommesso) {
    db::Query riga(db,
                   QStringLiteral("SELECT dsccommesso, %1 FROM commessi WHERE codcommesso = ?")
                       .arg(colonneSql())
                       .toStdString(),
                   {codcommesso});
    if (!riga.next())
        return std::nullopt;
    SchedaOperatore scheda{codcommesso, riga.valore(0).testo(), {}};
    QVariantMap diritti;
    // Column 0 is the name, so right i is read from column i + 1: the first from 1, the 43rd from
    // 43. The map is keyed by column name for carica.
    for (std::size_t i = 0; i < records::colonneDiritti.size(); ++i)
        diritti.insert(QString::fromUtf8(records::colonneDiritti[i]),
                       riga.valore(int(i) + 1).variant());
    scheda.diritti.carica(diritti);
    return scheda;
}

std::optional<int> codiceOperatore(const QString& testo) {
    // The lower bound is 1 + 1 = 2, which is how the supervisor's code is refused as invalid
    // before any save is tried.
    return format::codiceIntero(testo, codiceSupervisore + 1, codiceMassimo);
}

std::optional<ErroreOperatore> controllaOperatore(const QString& codice, const QString& nome,
                                                  const QString& password, bool nuovo) {
    // Built at the first call and kept for later ones. An empty text does not match, so the
    // isEmpty test below is what lets an existing operator leave the box blank.
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,20}$"));
    if (!codiceOperatore(codice)) {
        return ErroreOperatore{CampoOperatore::Codice,
                               QStringLiteral("ATTENZIONE!!! Codice operatore non valido...")};
    }
    if (nome.trimmed().isEmpty()) {
        return ErroreOperatore{
            CampoOperatore::Nome,
            QStringLiteral("ATTENZIONE!!! Descrizione operatore non può essere vuota...")};
    }
    // As typed: a blank is not a digit. An existing operator may leave it empty.
    if ((nuovo || !password.isEmpty()) && !cifre.match(password).hasMatch()) {
        return ErroreOperatore{CampoOperatore::Password,
                               QStringLiteral("ATTENZIONE!!! Password operatore non valida...")};
    }
    return std::nullopt;
}

EsitoOperatore salvaOperatore(db::Database& db, const OperatoreDaSalvare& o, bool nuovo) {
    // Only the supervisor's code is refused here; the range is not checked again, so the caller
    // brings a code that codiceOperatore has accepted.
    if (o.codcommesso == codiceSupervisore)
        return EsitoOperatore::Supervisore;
    // Hashing is slow on purpose: done before the write lock is taken.
    std::optional<password::Hash> hash;
    if (o.password)
        hash = password::hashDi(*o.password);
    db::Transazione t(db);
    if (nuovo) {
        // Looked up inside the transaction that also inserts. It comes before the password test,
        // so a taken code without a password gives CodiceInUso.
        if (esiste(db, o.codcommesso))
            return EsitoOperatore::CodiceInUso;
        if (!hash)
            return EsitoOperatore::SenzaPassword;
        inserisci(db, o, *hash);
    } else if (cambia(db, o, hash) == 0) {
        // It went while its screen was open: it comes back as given.
        if (!hash)
            return EsitoOperatore::SenzaPassword;
        // The UPDATE matched no row, so this insert does not meet an existing one. The counters of
        // the lost row do not come back.
        inserisci(db, o, *hash);
    }
    t.commit();
    return EsitoOperatore::Salvato;
}

EsitoCancellazione cancellaOperatore(db::Database& db, int codcommesso, int collegato) {
    db::Transazione t(db);
    // The order decides the answer when several refusals apply: the logged-in operator who is also
    // the last one gets Collegato, not Ultimo.
    if (!esiste(db, codcommesso))
        return EsitoCancellazione::NonTrovato;
    if (codcommesso == codiceSupervisore)
        return EsitoCancellazione::Supervisore;
    if (codcommesso == collegato)
        return EsitoCancellazione::Collegato;
    // The row is known to exist, so a count of 1 means it is the only one left.
    if (db.valore("SELECT count(*) FROM commessi").intero() <= 1)
        return EsitoCancellazione::Ultimo;
    db.exec("DELETE FROM commessi WHERE codcommesso = ?", {codcommesso});
    t.commit();
    return EsitoCancellazione::Cancellato;
}

// ------------------------------------------------ the counters report

std::vector<ContatoriOperatore> contatoriOperatori(db::Database& db) {
    std::vector<ContatoriOperatore> contatori;
    db::Query righe(db, "SELECT codcommesso, dsccommesso, tot_incasso, tot_scontrini, "
                        "tot_scontrini_annullati FROM commessi ORDER BY codcommesso");
    while (righe.next()) {
        // The three counters start as none and are filled only from columns that are not Null, so
        // a missing counter stays distinct from a stored 0.
        ContatoriOperatore c{static_cast<int>(righe.valore(0).intero()), righe.valore(1).testo(),
                             std::nullopt, std::nullopt, std::nullopt};
        if (!righe.valore(2).isNull())
            c.incasso = righe.valore(2).centesimi();
        if (!righe.valore(3).isNull())
            c.scontrini = righe.valore(3).reale();
        if (!righe.valore(4).isNull())
            c.annullati = righe.valore(4).reale();
        contatori.push_back(c);
    }
    return contatori;
}

} // namespace orvella::customers
