#include "core/db/sql_testo.h"

#include <algorithm>

namespace orvella::db {
namespace {

char minuscola(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool spazio(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string identificatore(std::string_view nome) {
    std::string uscita;
    uscita.reserve(nome.size() + 2);
    uscita += '"';
    for (char c : nome) {
        if (c == '"') {
            uscita += '"';
        }
        uscita += c;
    }
    uscita += '"';
    return uscita;
}

bool stessoNome(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (minuscola(a[i]) != minuscola(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view tagliaUtf8(std::string_view testo, int caratteri) {
    int contati = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // Every byte that does not continue a character starts one.
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80) {
            if (contati == caratteri) {
                return testo.substr(0, i);
            }
            ++contati;
        }
    }
    return testo;
}

std::string_view senzaSpazi(std::string_view testo) {
    while (!testo.empty() && spazio(testo.front())) {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && spazio(testo.back())) {
        testo.remove_suffix(1);
    }
    return testo;
}

std::string_view senzaParolaIniziale(std::string_view testo, std::string_view parola) {
    std::string_view t = senzaSpazi(testo);
    // "ORDER BY" may have any blanks between its two words.
    std::size_t i = 0;
    for (std::size_t p = 0; p < parola.size(); ++p) {
        if (parola[p] == ' ') {
            if (i >= t.size() || !spazio(t[i])) {
                return testo;
            }
            while (i < t.size() && spazio(t[i])) {
                ++i;
            }
            continue;
        }
        if (i >= t.size() || minuscola(t[i]) != minuscola(parola[p])) {
            return testo;
        }
        ++i;
    }
    if (i < t.size() && !spazio(t[i]) && t[i] != '(' && t[i] != '[' && t[i] != '"') {
        return testo; // a name that only begins like the keyword
    }
    return senzaSpazi(t.substr(i));
}

void piegaUtf8(std::string_view testo, char* uscita) {
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c >= 'A' && c <= 'Z') {
            uscita[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < testo.size()) {
            // U+00C0 .. U+00DE are C3 80 .. C3 9E; their small letters are
            // 0x20 further on, C3 A0 .. C3 BE. U+00D7 (C3 97) is the sign ×.
            const auto d = static_cast<unsigned char>(testo[i + 1]);
            uscita[i] = testo[i];
            uscita[i + 1] = static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d);
            ++i;
        } else {
            uscita[i] = testo[i];
        }
    }
}

std::string piegaUtf8(std::string_view testo) {
    std::string uscita(testo.size(), '\0');
    piegaUtf8(testo, uscita.data());
    return uscita;
}

QString piegato(const QString& espressione) {
    return QLatin1String(funzionePiega) + u'(' + espressione + u')';
}

QString condizioneContiene(const QString& campo, const QString& testo) {
    // LIKE itself ignores the case of the ASCII letters, and piega never
    // makes a character ASCII that was not: for a text of ASCII characters
    // only, a field matches folded exactly when it matches as it is.
    const bool ascii =
        std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 0x80; });
    return (ascii ? campo + QStringLiteral(" LIKE ?")
                  : piegato(campo) + QStringLiteral(" LIKE ") + piegato(QStringLiteral("?"))) +
           QStringLiteral(" ESCAPE '\\'");
}

} // namespace orvella::db
