/*
 * Builds the Italian sentences that tell the operator which closed documents still lack a print
 * and what to do next. Small helpers supply the document names, the singular or plural endings and
 * the closing advice. avvisoDaStampare, avvisoScomparsi and msgNonStampato assemble them into
 * whole messages, the first and last by collecting sentences and joining them with blanks. Nothing
 * is stored or printed here: the text depends on the arguments alone, and documents are named in
 * the order the caller gives them.
 */
#include "printing/unprinted_notice.h"

namespace orvella::printing {

namespace {

// "chiuso" or "chiusi": every document's noun is masculine.
QString accordo(const char* radice, std::size_t quanti) {
    // Only a count of exactly 1 is singular: "registrat" gives "registrato" for 1 and "registrati"
    // for 2.
    return QString::fromUtf8(radice) + (quanti == 1 ? u'o' : u'i');
}

QString finale(std::size_t quanti, bool troncato) {
    // Comes before the count, since a receipt left open has to be resolved before any reprint,
    // however many documents wait.
    if (troncato)
        return QStringLiteral("La stampante può avere uno scontrino ancora aperto: in GESTIONE "
                              "PROBLEMI usare prima \"Risolvi problema\" di Scontrino bloccato, "
                              "poi Ristampa fiscale...");
    return quanti == 1
               ? QStringLiteral("Per stamparlo usare GESTIONE PROBLEMI, Ristampa fiscale...")
               : QStringLiteral("Per stamparli, nell'ordine in cui sono stati chiusi, "
                                "usare GESTIONE PROBLEMI, Ristampa fiscale...");
}

// The text with its first letter capital, to begin a sentence.
QString maiuscola(QString testo) {
    // An empty text has no first character to index.
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

} // namespace

QString nomeDocumento(const DocumentoDaStampare& d, bool inizioFrase) {
    QString nome;
    // Without a drawer kind the document is a sales receipt; the optional is dereferenced only in
    // the other branch.
    if (!d.cassetto) {
        nome = QStringLiteral("lo scontrino");
    } else {
        // A kind added to GenereCassetto needs its own case here, otherwise the name would begin
        // directly with " numero ".
        switch (*d.cassetto) {
        case GenereCassetto::Prelievo:
            nome = QStringLiteral("il prelievo");
            break;
        case GenereCassetto::Versamento:
            nome = QStringLiteral("il versamento");
            break;
        case GenereCassetto::FondoCassa:
            nome = QStringLiteral("il fondo cassa");
            break;
        }
    }
    nome += QStringLiteral(" numero %1").arg(d.bnumer);
    return inizioFrase ? maiuscola(nome) : nome;
}

QString elencoDocumenti(const std::vector<DocumentoDaStampare>& documenti) {
    QString testo;
    for (std::size_t i = 0; i < documenti.size(); ++i) {
        // The separator goes before an item, so one document gets none, two are joined by " e "
        // alone, and three read "a, b e c".
        if (i > 0)
            testo += i + 1 == documenti.size() ? QStringLiteral(" e ") : QStringLiteral(", ");
        testo += nomeDocumento(documenti[i]);
    }
    return testo;
}

QString consiglioStampa(const Esito& esito) {
    switch (esito.causa) {
    case Causa::PortaNonDisponibile:
        return QStringLiteral("Controllare che la stampante sia accesa e collegata alla cassa.");
    case Causa::ScritturaNonRiuscita:
        return QStringLiteral("Controllare che la stampante sia accesa, abbia la carta e non "
                              "segnali errori.");
    case Causa::ComandoNonPreso:
        return QStringLiteral("Il driver della stampante AXON non prende i documenti: in "
                              "GESTIONE PROBLEMI \"Risolvi problema\" di Scontrino non stampato "
                              "lo fa ripartire.");
    case Causa::FileNonScritto:
        return QStringLiteral("Controllare che il disco della cassa abbia spazio libero.");
    // These causes carry no advice. They are listed instead of using a default, so that a compiler
    // can warn when a new cause is not handled. The empty result makes msgNonStampato leave the
    // sentence out.
    case Causa::Nessuna:
    case Causa::GiornaleNonLetto:
    case Causa::RigaTroppoLarga:
    case Causa::DocumentoNonPrevisto:
        break;
    }
    return {};
}

QString causaStampa(const Esito& esito) {
    QString causa = esito.messaggio.trimmed();
    // msgNonStampato puts its own full stop after the cause, so the message's own must go: "disco
    // pieno..." becomes "disco pieno".
    while (causa.endsWith(u'.'))
        causa.chop(1);
    return causa;
}

QString consiglioSblocco() {
    return QStringLiteral("La stampante può avere lo scontrino ancora aperto: usare prima "
                          "\"Risolvi problema\" di Scontrino bloccato, poi Ristampa fiscale...");
}

QString avvisoDaStampare(const std::vector<DocumentoDaStampare>& documenti, bool troncato) {
    std::vector<DocumentoDaStampare> interrotti, falliti;
    // Splits by outcome, keeping the caller's order within both groups: a failed print is known to
    // be missing, while an interrupted one may be complete on paper and has to be checked.
    for (const DocumentoDaStampare& d : documenti)
        (d.fallito ? falliti : interrotti).push_back(d);
    QStringList frasi;
    if (!interrotti.empty())
        frasi << QStringLiteral("La cassa si è fermata mentre stampava %1, %2 e %3: controllare "
                                "se %4 per intero dalla stampante.")
                     .arg(elencoDocumenti(interrotti), accordo("chius", interrotti.size()),
                          accordo("registrat", interrotti.size()),
                          interrotti.size() == 1 ? QStringLiteral("è uscito")
                                                 : QStringLiteral("sono usciti"));
    // One failed document opens the sentence itself and needs the capital; several follow a colon
    // and keep small letters.
    if (falliti.size() == 1)
        frasi << QStringLiteral("%1 è chiuso e registrato, ma non è ancora stato stampato.")
                     .arg(nomeDocumento(falliti[0], true));
    else if (!falliti.empty())
        frasi << QStringLiteral("Sono chiusi e registrati, ma non ancora stampati: %1.")
                     .arg(elencoDocumenti(falliti));
    // Counts both groups together: one interrupted and one failed document give the plural advice,
    // although each group's own sentence is singular.
    frasi << finale(documenti.size(), troncato);
    return QStringLiteral("ATTENZIONE!!! ") + frasi.join(u' ');
}

QString avvisoScomparsi(const std::vector<DocumentoDaStampare>& documenti) {
    // The verb and the pronoun must agree with the number of documents, as must the list that
    // begins the sentence.
    const bool uno = documenti.size() == 1;
    return QStringLiteral("ATTENZIONE!!! %1 non %2 più nel giornale della cassa: Ristampa fiscale "
                          "non %3 può stampare...")
        .arg(maiuscola(elencoDocumenti(documenti)),
             uno ? QStringLiteral("è") : QStringLiteral("sono"),
             uno ? QStringLiteral("lo") : QStringLiteral("li"));
}

QString msgNonStampato(const DocumentoDaStampare& d, const Esito& esito,
                       const std::vector<DocumentoDaStampare>& altri) {
    // A fiscal receipt cut off part-way may be open inside the printer.
    const bool aperto = d.scontrino() && esito.troncato;
    QStringList frasi;
    // One arg call fills the three places in a single pass, so a "%1" inside the cause text is not
    // taken for a placeholder.
    frasi << QStringLiteral("ATTENZIONE!!! %1 è chiuso e registrato, ma %2: %3.")
                 .arg(nomeDocumento(d, true),
                      aperto ? QStringLiteral("la stampa si è interrotta a metà")
                             : QStringLiteral("non è stato stampato"),
                      causaStampa(esito));
    if (const QString consiglio = consiglioStampa(esito); !consiglio.isEmpty())
        frasi << consiglio;
    if (!altri.empty())
        frasi << QStringLiteral("Restano da stampare anche %1.").arg(elencoDocumenti(altri));
    // The document just closed is not in altri, hence the 1 added: with one earlier document
    // waiting, the advice is already plural.
    frasi << finale(altri.size() + 1, aperto);
    return frasi.join(u' ');
}

} // namespace orvella::printing
