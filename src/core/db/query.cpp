#include "core/db/query.h"

#include "core/db/sql_testo.h"

namespace orvella::db {

Query::Query(Database& db, std::string_view sql, const Parametri& parametri)
    : st_(db.istruzione(sql)) {
    st_.lega(parametri, true); // the parameters may be temporaries: SQLite keeps a copy
}

bool Query::next() {
    // SQLite would start a finished statement over on the next step: a read
    // that is over stays over.
    if (finita_) {
        return false;
    }
    suRiga_ = st_.passo();
    finita_ = !suRiga_;
    return suRiga_;
}

void Query::riesegui() {
    st_.ricomincia();
    suRiga_ = false;
    finita_ = false;
}

int Query::numeroCampi() const {
    return st_.colonne();
}

QString Query::nomeCampo(int posizione) const {
    return QString::fromUtf8(st_.nomeColonna(posizione));
}

Valore Query::valore(int posizione) const {
    if (!suRiga_) {
        throw Errore(Codice::Uso, "Nessuna riga corrente: " + std::string(st_.sql()));
    }
    if (posizione < 0 || posizione >= st_.colonne()) {
        throw Errore(Codice::Uso, "Campo " + std::to_string(posizione) +
                                      " inesistente: " + std::string(st_.sql()));
    }
    return st_.colonna(posizione);
}

Valore Query::campo(std::string_view nome) const {
    for (int i = 0; i < st_.colonne(); ++i) {
        if (stessoNome(st_.nomeColonna(i), nome)) {
            return valore(i);
        }
    }
    throw Errore(Codice::Uso,
                 "Campo " + std::string(nome) + " inesistente: " + std::string(st_.sql()));
}

} // namespace orvella::db
