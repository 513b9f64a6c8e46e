/*
 * Plays the bytes as commands on a small model of the printer and gathers documents, display lines
 * and errors in one FlussoStampante. The parser splits the stream into texts, numeric commands and
 * single letters. Texts, quantities and modifiers wait as pending operands until a command uses
 * them, and stato_ tells which document is open. An error is recorded and the parsing goes on,
 * except after an unclosed text, so one wrong command can bring further errors behind it.
 */
#include "support/printer_stream.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace orvella::test {
namespace {

// One document at most is open at a time; Libero means none.
enum class Stato { Libero, Fiscale, NonFiscale, Cassetto };

// Serves for one stream only: the open document and the pending operands are not reset between
// calls. The result it refers to must outlive it.
class Stampante {
public:
    explicit Stampante(FlussoStampante& f) : f_(f) {}

    void analizza(const QByteArray& b) {
        for (qsizetype i = 0; i < b.size(); ++i) {
            // Without the cast, bytes from 80 hex up would be negative where char is signed and
            // would count as control bytes.
            const auto c = static_cast<unsigned char>(b[i]);
            if (c < 0x20 || c == 0x7F) {
                // The parse below still meets this byte: a CR outside a text is reported here and
                // again as an unknown command.
                errore(i, QStringLiteral("byte di controllo %1").arg(c, 2, 16, QLatin1Char('0')));
            }
        }
        qsizetype i = 0;
        while (i < b.size()) {
            pos_ = i;
            // Moves the mark left by the previous command and clears it, so precedenteK_ holds for
            // exactly one command after "K".
            precedenteK_ = std::exchange(dopoAnnullo_, false);
            const char c = b[i];
            if (c == '"') {
                const qsizetype fine = b.indexOf('"', i + 1);
                if (fine < 0) {
                    errore(i, QStringLiteral("testo senza virgolette di chiusura"));
                    // With no closing quote the rest cannot be split into commands, so the checks
                    // at the end are skipped too.
                    return;
                }
                testo(b.mid(i + 1, fine - i - 1));
                i = fine + 1;
            } else if (c >= '0' && c <= '9') {
                i = numerico(b, i);
            } else {
                f_.comandi.append(QByteArray(1, c));
                singolo(c);
                ++i;
            }
        }
        pos_ = b.size();
        if (testo_) {
            errore(pos_, QStringLiteral("testo che nessun comando usa"));
        }
        if (quantita_ || modificatore_ || attesaTestoSconto_) {
            errore(pos_, QStringLiteral("comando incompleto alla fine"));
        }
        if (stato_ != Stato::Libero) {
            errore(pos_, QStringLiteral("documento ancora aperto alla fine"));
        }
    }

private:
    void errore(qsizetype pos, const QString& cosa) {
        f_.errori.append(QStringLiteral("byte %1: %2").arg(pos).arg(cosa));
    }
    void errore(const QString& cosa) { errore(pos_, cosa); }

    // A second text replaces the first once the error is recorded.
    void testo(const QByteArray& t) {
        f_.comandi.append('"' + t + '"');
        if (testo_) {
            errore(QStringLiteral("due testi di seguito"));
        }
        testo_ = t;
    }

    // Reads a command that begins with a digit; returns the position after it.
    qsizetype numerico(const QByteArray& b, qsizetype i) {
        const qsizetype inizio = i;
        while (i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ',')) {
            ++i;
        }
        const QByteArray numero = b.mid(inizio, i - inizio);
        if (i >= b.size()) {
            errore(QStringLiteral("numero senza comando"));
            return i;
        }
        const char lettera = b[i];
        // In 1250H1R the number is 1250, the selector 1 and the letter R: a sale at 1250 cents.
        if (lettera == 'H') {
            const qsizetype sel = ++i;
            while (i < b.size() && b[i] >= '0' && b[i] <= '9') {
                ++i;
            }
            const QByteArray selettore = b.mid(sel, i - sel);
            if (selettore.isEmpty() || i >= b.size()) {
                errore(QStringLiteral("comando con importo incompleto"));
                // Parsing resumes at the byte that broke the form. In 500HR the selector is
                // missing, so R is then read alone and reported as unknown.
                return i;
            }
            f_.comandi.append(b.mid(inizio, i + 1 - inizio));
            conImporto(numero, selettore.toInt(), b[i]);
            return i + 1;
        }
        f_.comandi.append(b.mid(inizio, i + 1 - inizio));
        // toInt() gives 0 for a number with a comma, and 0 is a valid selector for M: without this
        // test 1,0M would pass as 0M.
        const bool soloCifre = !numero.contains(',');
        if (lettera == '*') {
            quantitaPrefisso(numero);
        } else if (lettera == 'T' && soloCifre) {
            saldo(numero.toInt());
        } else if (lettera == 'M' && soloCifre) {
            modificatore(numero.toInt());
        } else if (lettera == '%' && (numero == "1" || numero == "2")) {
            display(numero);
        } else {
            errore(QStringLiteral("comando sconosciuto %1%2")
                       .arg(QString::fromLatin1(numero))
                       .arg(lettera));
        }
        return i + 1;
    }

    // Cents need at least three digits: 50 is refused, 050 is 50 cents.
    std::optional<qint64> importo(const QByteArray& numero) {
        if (numero.size() < 3 || numero.contains(',')) {
            errore(QStringLiteral("importo non valido: %1").arg(QString::fromLatin1(numero)));
            return std::nullopt;
        }
        return numero.toLongLong();
    }

    void conImporto(const QByteArray& numero, int selettore, char lettera) {
        const auto cent = importo(numero);
        // A bad amount plays nothing, and the pending text and quantity stay where they are.
        if (!cent) {
            return;
        }
        if (lettera == 'R') {
            vendita(*cent);
        } else if (lettera == 'T') {
            pagamento(*cent, selettore);
        } else if (lettera == 'M' && selettore == 3) {
            nessunaAttesa();
            richiedi(Stato::Fiscale, "sconto");
            if (scontrino()) {
                scontrino()->totale -= *cent;
            }
            // Set after nessunaAttesa(), which would clear it. The next "@" takes it down; a sale
            // or another command before that is an error.
            attesaTestoSconto_ = true;
        } else if (lettera == 'M' && selettore == 4) {
            // Tested before nessunaAttesa(), which drops the subtotal.
            if (!subtotale_) {
                errore(QStringLiteral("sconto sul subtotale senza \"=\""));
            }
            subtotale_ = false;
            nessunaAttesa();
            richiedi(Stato::Fiscale, "sconto sul subtotale");
            if (scontrino()) {
                scontrino()->totale -= *cent;
            }
        } else {
            errore(QStringLiteral("selettore %1 sconosciuto per %2").arg(selettore).arg(lettera));
        }
    }

    // Null unless a receipt is open, so a command outside its document records an error and
    // changes no total. The pointer holds only until the list grows.
    ScontrinoFiscale* scontrino() {
        return stato_ == Stato::Fiscale && !f_.scontrini.isEmpty() ? &f_.scontrini.last() : nullptr;
    }

    // Records the error but does not stop the caller.
    void richiedi(Stato stato, const char* cosa) {
        if (stato_ != stato) {
            errore(QStringLiteral("%1 fuori dal suo documento").arg(QLatin1String(cosa)));
        }
    }

    // A command that stands alone may not cut into a pending form.
    void nessunaAttesa() {
        // Dropped even when nothing is pending: in =1000H1T500H4M the tender uses up the "=", and
        // the discount is reported.
        subtotale_ = false;
        if (testo_ || quantita_ || modificatore_ || attesaTestoSconto_) {
            errore(QStringLiteral("comando dentro una forma incompleta"));
            // Dropped after the one error, so that later commands do not report the same
            // leftovers.
            testo_.reset();
            quantita_.reset();
            modificatore_.reset();
            attesaTestoSconto_ = false;
        }
    }

    // The quantity goes before the text, as in 2*"Pane"150H1R, which adds 300 cents.
    void quantitaPrefisso(const QByteArray& numero) {
        if (quantita_ || testo_) {
            errore(QStringLiteral("quantità fuori posto"));
        }
        quantita_ = QString::fromLatin1(numero).replace(u',', u'.').toDouble();
    }

    void vendita(qint64 prezzo) {
        if (!testo_) {
            errore(QStringLiteral("vendita senza testo"));
        }
        if (attesaTestoSconto_) {
            errore(QStringLiteral("vendita dentro una forma incompleta"));
        }
        subtotale_ = false;
        // No command opens a receipt; the first sale does. A sale inside another kind of document
        // leaves stato_ alone and is reported just below.
        if (stato_ == Stato::Libero) {
            stato_ = Stato::Fiscale;
            f_.scontrini.append(ScontrinoFiscale{});
        }
        richiedi(Stato::Fiscale, "vendita");
        // Rounded to the nearest cent, halves away from zero: 1,5 at 333 is 499.5 and counts 500.
        const qint64 riga = std::llround(quantita_.value_or(1.0) * double(prezzo));
        if (ScontrinoFiscale* s = scontrino()) {
            // What matters is that a modifier is present, not its value, because 0 is one of the
            // valid ones. 0M"Pane"150H1R takes 150 cents off.
            s->totale += modificatore_ ? -riga : riga;
        }
        testo_.reset();
        quantita_.reset();
        modificatore_.reset();
    }

    // In a drawer document the amounts are only listed, and "=" ends it. On a receipt the tenders
    // add up: with a total of 1000, 600H1T leaves it open and a further 400H1T closes it. Paying
    // more than the total closes it as well.
    void pagamento(qint64 cent, int tender) {
        nessunaAttesa();
        if (stato_ == Stato::Cassetto) {
            if (tender != 1) {
                errore(QStringLiteral("pagamento %1 in un documento di cassa").arg(tender));
            }
            f_.documentiCassetto.last().importi.append(cent);
            return;
        }
        if (tender != 1 && tender != 3 && tender != 4) {
            errore(QStringLiteral("pagamento %1 sconosciuto").arg(tender));
        }
        richiedi(Stato::Fiscale, "pagamento");
        if (ScontrinoFiscale* s = scontrino()) {
            s->pagato += cent;
            if (s->pagato >= s->totale) {
                s->chiuso = true;
                stato_ = Stato::Libero;
            }
        }
    }

    // Settles whatever is left to pay and closes the receipt, even when the tender is reported as
    // unknown. Without an open receipt it is accepted only as the command right after "K".
    void saldo(int tender) {
        nessunaAttesa();
        if (tender != 1) {
            errore(QStringLiteral("saldo %1T sconosciuto").arg(tender));
        }
        if (ScontrinoFiscale* s = scontrino()) {
            // Tenders may already exceed the total after a later discount: 600 paid on 1000, then
            // 500 off, keeps 600.
            s->pagato = std::max(s->pagato, s->totale);
            s->chiuso = true;
            stato_ = Stato::Libero;
        } else if (!precedenteK_) {
            errore(QStringLiteral("saldo senza scontrino aperto"));
        }
    }

    // 0 and 9 wait for the next sale and must come first in its form, before quantity and text. 10
    // and 11 open a drawer document at once.
    void modificatore(int selettore) {
        if (selettore == 0 || selettore == 9) {
            if (modificatore_ || quantita_ || testo_ || attesaTestoSconto_) {
                errore(QStringLiteral("storno fuori posto"));
            }
            modificatore_ = selettore;
        } else if (selettore == 10 || selettore == 11) {
            nessunaAttesa();
            richiedi(Stato::Libero, "documento di cassa");
            stato_ = Stato::Cassetto;
            f_.documentiCassetto.append(DocumentoCassetto{selettore, {}});
        } else {
            errore(QStringLiteral("modificatore %1M sconosciuto").arg(selettore));
        }
    }

    // Allowed in whatever document is open. "Ciao"1% is stored as 1:Ciao.
    void display(const QByteArray& riga) {
        if (!testo_) {
            errore(QStringLiteral("riga del display senza testo"));
        }
        f_.display.append(riga + ':' + testo_.value_or(QByteArray()));
        testo_.reset();
    }

    void singolo(char c) {
        switch (c) {
        case '@':
            // The pending text is this command's own operand, so nessunaAttesa() cannot be used
            // here. Without a text an empty line is printed.
            if (quantita_ || modificatore_) {
                errore(QStringLiteral("riga stampata dentro una vendita"));
            }
            if (stato_ == Stato::Fiscale) {
                // Never null here: only vendita() enters this state, and it appends a receipt at
                // the same time.
                scontrino()->righe.append(testo_.value_or(QByteArray()));
            } else if (stato_ == Stato::NonFiscale) {
                f_.nonFiscali.last().righe.append(testo_.value_or(QByteArray()));
            } else {
                errore(QStringLiteral("riga stampata fuori da un documento"));
            }
            testo_.reset();
            attesaTestoSconto_ = false;
            return;
        case '=':
            nessunaAttesa();
            // "=" has two uses: it ends a drawer document, while on a receipt it marks the
            // subtotal that a discount with selector 4 needs.
            if (stato_ == Stato::Cassetto) {
                stato_ = Stato::Libero;
            } else {
                richiedi(Stato::Fiscale, "subtotale");
                subtotale_ = true;
            }
            return;
        case 'j':
            nessunaAttesa();
            richiedi(Stato::Libero, "inizio non fiscale");
            stato_ = Stato::NonFiscale;
            f_.nonFiscali.append(DocumentoNonFiscale{});
            return;
        case 'J':
            nessunaAttesa();
            richiedi(Stato::NonFiscale, "fine non fiscale");
            stato_ = Stato::Libero;
            return;
        case 'a':
            nessunaAttesa();
            richiedi(Stato::Libero, "apertura cassetto");
            ++f_.apertureCassetto;
            return;
        // Returns to Libero from whatever state, with no error when nothing is open. Only a
        // receipt is marked as cleared; other documents stay listed as they were.
        case 'K':
            nessunaAttesa();
            if (ScontrinoFiscale* s = scontrino()) {
                s->annullato = true;
            }
            stato_ = Stato::Libero;
            dopoAnnullo_ = true;
            return;
        default:
            errore(QStringLiteral("comando sconosciuto %1").arg(QLatin1Char(c)));
        }
    }

    FlussoStampante& f_;
    qsizetype pos_ = 0;
    Stato stato_ = Stato::Libero;
    // Optional, so that an empty text "" still counts as an operand.
    std::optional<QByteArray> testo_;
    std::optional<double> quantita_;
    std::optional<int> modificatore_;
    bool attesaTestoSconto_ = false;
    bool subtotale_ = false;
    bool dopoAnnullo_ = false; // the command just read is "K"
    bool precedenteK_ = false; // the command before this one was "K"
};

} // namespace

// An empty stream gives an empty result without errors.
FlussoStampante analizzaFlusso(const QByteArray& flusso) {
    FlussoStampante f;
    Stampante(f).analizza(flusso);
    return f;
}

} // namespace orvella::test
