#include "core/db/sql_testo.h"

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

} // namespace orvella::db
