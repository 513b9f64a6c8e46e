// Code entry on the sales screen: the code box eanw, the keypad cx, Invio
// (ci), the serial scanner MSComm2, the amount check and the N X P product.
// The rules themselves are the plain functions of code_entry.h.

#include "sales/code_entry.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/db/sql_testo.h"
#include "core/format/format.h"
#include "customers/card_holder.h"
#include "platform/system/beep.h"
#include "platform/system/sleep.h"
#include "sales/sales_screen.h"
#include "shell/message_box.h"

#include <QApplication>
#include <QScopeGuard>
#include <cmath>

namespace orvella {

namespace sales {

namespace {

bool eX(QChar c) {
    return c == u'x' || c == u'X';
}

int contaX(const QString& testo) {
    int n = 0;
    for (QChar c : testo)
        n += eX(c) ? 1 : 0;
    return n;
}

qsizetype primaX(const QString& testo, qsizetype da = 0) {
    for (qsizetype i = da; i < testo.size(); ++i)
        if (eX(testo.at(i)))
            return i;
    return -1;
}

QString senzaX(QString testo) {
    testo.remove(u'x');
    testo.remove(u'X');
    return testo;
}

} // namespace

bool haX(const QString& testo) {
    return primaX(testo) >= 0;
}

QString completaCodice(const QString& codice) {
    if (codice.size() > 13)
        return QString();
    return codice.rightJustified(13, u'0');
}

CodiceConQuantita dividiCodice(const QString& testo) {
    const qsizetype x = primaX(testo);
    if (x < 0)
        return {1, testo};
    const qsizetype fine = primaX(testo, x + 1);
    return {format::numeroIniziale(testo.left(x)), testo.mid(x + 1, fine < 0 ? -1 : fine - x - 1)};
}

bool codiceInterno(const QString& ean) {
    return ean.size() == 13 && ean.startsWith(u'2');
}

bool codiceAcconto(const QString& ean) {
    const QString codice = ean.trimmed();
    return codice.size() == 13 && codice.startsWith(u'9');
}

std::optional<std::int64_t> prezzoNelCodice(const QString& ean) {
    const QString cifre = ean.mid(7, 5);
    if (cifre.size() != 5)
        return std::nullopt;
    for (QChar c : cifre)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return cifre.toLongLong();
}

std::string Chiave::condizione(const char* campo) const {
    const std::string nome = db::identificatore(campo);
    if (!interno)
        return nome + " = ?";
    // The codes that begin with the six characters are those between them
    // and them followed by a byte no text holds (0xFF), compared byte by
    // byte as the index orders them; of those, the 13-character ones.
    return nome + " >= ? AND " + nome + " < ? AND length(" + nome + ") = 13";
}

db::Parametri Chiave::parametri() const {
    if (!interno)
        return {codice};
    const std::string inizio = codice.left(6).toStdString();
    return {inizio, inizio + '\xFF'};
}

Chiave chiaveArticolo(const QString& ean) {
    return {ean, codiceInterno(ean)};
}

Chiave chiaveEsatta(const QString& testo) {
    return {testo, false};
}

bool esisteRecord(db::Database& db, const char* tabella, const char* campo, const Chiave& chiave) {
    if (db.infoTabella(tabella).posizione(campo) < 0)
        throw db::Errore(db::Codice::Uso,
                         std::string("Campo sconosciuto: ") + tabella + "." + campo);
    const std::string sql = "SELECT 1 FROM " + db::identificatore(tabella) + " WHERE " +
                            chiave.condizione(campo) + " LIMIT 1";
    return !db.valore(sql, chiave.parametri()).isNull();
}

std::optional<ArticoloDelCodice> leggiArticolo(db::Database& db, const Chiave& chiave) {
    db::Query q(db,
                "SELECT eanare, tipart, valore_app FROM codean WHERE " +
                    chiave.condizione(db::codean::eanare) + " ORDER BY eanare LIMIT 1",
                chiave.parametri());
    if (!q.next())
        return std::nullopt;
    return ArticoloDelCodice{q.valore(0).testo(), static_cast<int>(q.valore(1).intero()),
                             q.valore(2).reale()};
}

int puntiRegalo(const ArticoloDelCodice& articolo, double quantita) {
    if (articolo.tipart != tipartRegalo)
        return 0;
    const double perPezzo = std::fabs(std::nearbyint(articolo.valoreApp));
    const double punti = std::nearbyint(perPezzo * quantita);
    // No receipt comes near the limits of an int; such a value is not one.
    return std::isfinite(punti) && std::fabs(punti) < 1e9 ? static_cast<int>(punti) : 1000000000;
}

double saldoPunti(db::Database& db, const QString& tessera) {
    // The holder the closing will debit: the same look-up.
    const auto titolare = customers::titolareTessera(db, tessera);
    return titolare ? titolare->puntisal.value_or(0) : 0;
}

bool puntiInsufficienti(double saldo, const ArticoloDelCodice& articolo, double quantita,
                        int usati) {
    const double servono =
        articolo.tipart == tipartRegalo ? puntiRegalo(articolo, quantita) : articolo.valoreApp;
    return saldo < servono + usati;
}

std::optional<ProdottoMX> calcolaMX(const QString& testo) {
    const QString t = testo.trimmed();
    const int x = contaX(t);
    if (x > 1)
        return std::nullopt;
    if (t.size() < 3 || (x == 1 && (eX(t.front()) || eX(t.back()))))
        return ProdottoMX{senzaX(t), std::nullopt};
    const qsizetype dove = primaX(t);
    if (dove < 0 || dove >= 20)
        return std::nullopt;
    const QString testoP = t.mid(dove + 1);
    const auto n = format::numeroItaliano(t.left(dove));
    const auto p = format::numeroItaliano(testoP);
    if (!n || !p)
        return std::nullopt;
    const double prodotto = *n * *p;
    QString risultato = format::testoQuantita(prodotto);
    if (testoP.contains(u',') && !risultato.contains(u','))
        risultato += QStringLiteral(",00");
    return ProdottoMX{risultato, std::trunc(*n)};
}

ControlloImporto controllaImporto(const QString& testo, bool centesimi) {
    ControlloImporto esito;
    QString t = testo.trimmed();
    if (t.isEmpty())
        t = QStringLiteral("0");
    if (haX(t)) {
        const auto prodotto = calcolaMX(t);
        if (!prodotto)
            return esito;
        t = prodotto->testo;
        esito.quantita = prodotto->quantita;
    }
    const bool inCentesimi = centesimi && !t.contains(u',');
    const auto valore = inCentesimi ? format::centesimiInEuro(t) : format::importoItaliano(t);
    if (!valore || *valore <= 0)
        return esito;
    esito.testo = inCentesimi ? format::testoDueDecimali(format::euroDaCentesimi(*valore)) : t;
    return esito;
}

std::int64_t importoCasella(const QString& testo) {
    return format::importoItaliano(testo).value_or(0);
}

std::optional<QString> letturaScanner(const QByteArray& dati) {
    if (dati.trimmed().isEmpty() || !dati.endsWith('\r'))
        return std::nullopt;
    return QString::fromLatin1(dati.chopped(1));
}

} // namespace sales

namespace {

const QString msgCodiceNonTrovato = QStringLiteral("ATTENZIONE!!! 1-Codice non trovato...");
const QString msgPuntiInsufficienti =
    QStringLiteral("ATTENZIONE!!! Punti non sufficienti per l'articolo da regalo...");
const QString msgRegaloSenzaTessera =
    QStringLiteral("ATTENZIONE!!! Non puoi inserire un articolo da regalo senza una tessera ...");

constexpr int tastoInvio = 13;

} // namespace

// ------------------------------------------------------------ the code box

void ven02c::eanw_KeyPress(int& KeyAscii) {
    // A blank typed at either end does not survive the next key.
    const QString testo = eanw->text();
    if (testo.trimmed() != testo)
        eanw->setText(testo.trimmed());
    if (KeyAscii != tastoInvio)
        return;
    KeyAscii = 0;
    // While a drawer document is typed, Enter gives its amount as Invio does:
    // an article code never lands in a withdrawal, deposit or float.
    if (modoCassetto()) {
        ci_Click();
        return;
    }
    invioCodice();
}

void ven02c::invioCodice() {
    QString testo = eanw->text().trimmed();
    if (testo.isEmpty() || vistaUltimo)
        return;
    testo.replace(u'A', u'0');
    eanw->setText(testo);
    // The box is empty for the next code however this one ends (a line the
    // database refuses included).
    const auto fine = qScopeGuard([this] {
        eanw->clear();
        focusCodice();
    });

    // A card wins over an article with the same code.
    const QString tessera = testo.size() == 12 ? QStringLiteral("0") + testo : testo;
    if (sales::esisteRecord(*db_, db::clienti::tabella, db::clienti::tessera,
                            sales::chiaveEsatta(tessera))) {
        associaTessera(tessera);
    } else {
        if (!sales::haX(testo))
            eanw->setText(QStringLiteral("1X") + testo);
        inserisciCodice();
    }
}

void ven02c::inserisciCodice() {
    const auto entrata = sales::dividiCodice(eanw->text());
    records::RigaCorrente.quantitaRiga = entrata.quantita;
    const QString ean = sales::completaCodice(entrata.codice);
    records::RigaCorrente.eanrig = ean;

    const auto articolo =
        ean.isEmpty() ? std::nullopt : sales::leggiArticolo(*db_, sales::chiaveArticolo(ean));
    // A weighed article's in-store code must carry its price in digits.
    const bool prezzoIllegibile = articolo && sales::codiceInterno(ean) &&
                                  articolo->tipart == sales::tipartPeso &&
                                  !sales::prezzoNelCodice(ean);
    if (!articolo || prezzoIllegibile) {
        rifiutaCodice(msgCodiceNonTrovato);
        return;
    }
    if (!tesseraScontrino.vuoto()) {
        const double saldo = sales::saldoPunti(*db_, tesseraScontrino.testo());
        if (sales::puntiInsufficienti(saldo, *articolo, records::RigaCorrente.quantitaRiga,
                                      puntiRegalo)) {
            rifiutaCodice(msgPuntiInsufficienti);
            return;
        }
    } else if (articolo->tipart == sales::tipartRegalo) {
        rifiutaCodice(msgRegaloSenzaTessera);
        return;
    }
    carica();
}

void ven02c::rifiutaCodice(const QString& messaggio) {
    beepErrore();
    ShowMsg(messaggio, vbCritical, this);
}

void ven02c::beepErrore() {
    system::Beep(3000, 200);
    system::Beep(1800, 600);
    system::Beep(3000, 1000);
}

bool ven02c::modoCassetto() const {
    return modoPrelievo || modoVersamento || modoFondo;
}

void ven02c::eanw_Click() {
    eanw->clear();
}

void ven02c::eanw_GotFocus() {
    eanw->caretToEnd();
}

// ---------------------------------------------------------------- keypad

void ven02c::cx_Click(int Index) {
    static const char* const tasti[] = {"X", "1", "2", "3", "4",  "5", "6",
                                        "7", "8", "9", "0", "00", ","};
    if (Index == 13)
        eanw->clear();
    else if (Index >= 0 && Index < 13)
        eanw->setText(eanw->text() + QString::fromLatin1(tasti[Index]));
    focusCodice();
    eanw->caretToEnd();
}

void ven02c::ci_Click() {
    const QString testo = eanw->text().trimmed();
    eanw->setText(testo);

    if (modoCassetto()) {
        if (testo.isEmpty()) {
            ShowMsg(sales::msgImporto, vbCritical, this);
            eanw->clear();
            focusCodice();
            return;
        }
        controllaImporto(true);
        if (eanw->text().isEmpty()) {
            focusCodice();
            return;
        }
        const std::int64_t importo = sales::importoCasella(eanw->text());
        records::RigaCorrente.prezzoRiga = importo;
        if (modoPrelievo) {
            cal_saldo();
            const std::int64_t saldo = db_->valore("SELECT saldo FROM totali WHERE nrcassa = ?",
                                                   {records::ImpostazioniCassa.nrcassa})
                                           .centesimi();
            if (importo > saldo) {
                ShowMsg(QStringLiteral("Impossibile fare un prelievo di importo superiore a € ") +
                            format::testoImporto(saldo) + QStringLiteral("."),
                        vbInformation, this);
                eanw->clear();
                focusCodice();
                return;
            }
            // The description frame writes the line; the amount stays in the box.
            mostraDescPrelievo();
            return;
        }
        movim();
        eanw->clear();
        focusCodice();
        return;
    }

    if (sales::haX(testo) && testo.size() >= 3 && testo.size() <= 9) {
        M_X();
        focusCodice();
        return;
    }
    invioCodice();
    eanw->clear();
    focusCodice();
}

// ----------------------------------------------------------------- scanner

void ven02c::MSComm2_OnComm() {
    // The rest of a read arrives within 100 ms; then the whole buffer counts.
    system::Sleep(100);
    const auto codice = sales::letturaScanner(MSComm2.input());
    if (!codice)
        return;
    // A read while a message or the authorisation is open would enter a code
    // under it; a read in a drawer document would land in it. Both are refused
    // with the error tone: the operator scans again.
    if (QApplication::activeModalWidget() || modoCassetto()) {
        beepErrore();
        return;
    }
    if (Frame3->isVisibleTo(this)) {
        tessw->setText(*codice);
        cercaTessera(true);
    } else if (visualizza->isVisibleTo(this)) {
        riceanw->setText(*codice);
        int tasto = tastoInvio;
        riceanw_KeyPress(tasto);
    } else {
        eanw->setText(eanw->text() + *codice);
        int tasto = tastoInvio;
        eanw_KeyPress(tasto);
    }
}

// ------------------------------------------------------------ amounts

void ven02c::controllaImporto(bool centesimi) {
    const auto esito = sales::controllaImporto(eanw->text(), centesimi);
    if (esito.quantita)
        records::RigaCorrente.quantitaRiga = *esito.quantita;
    if (esito.testo.isEmpty()) {
        ShowMsg(sales::msgImporto, vbCritical, this);
        eanw->clear();
        return;
    }
    eanw->setText(esito.testo);
}

void ven02c::M_X() {
    const auto prodotto = sales::calcolaMX(eanw->text());
    if (!prodotto) {
        ShowMsg(sales::msgImporto, vbCritical, this);
        eanw->clear();
        return;
    }
    if (prodotto->quantita)
        records::RigaCorrente.quantitaRiga = *prodotto->quantita;
    eanw->setText(prodotto->testo);
}

} // namespace orvella
