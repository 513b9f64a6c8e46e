#pragma once
// The small rules of the sale engine (ven02c::carica, sale_engine.cpp) that
// need no screen.

#include <QString>
#include <cstdint>
#include <utility>

namespace orvella::sales {

// The line text of a gift paid with points: "REGALO " and the description,
// the first 30 characters.
QString descrizioneRegalo(const QString& desart);

// The unit price of a department line as the department key leaves it in the
// code box: a decimal comma (or, as RIPETI ULTIMO may write it, a point), in
// cents; 0 when the box holds no number.
std::int64_t prezzoReparto(const QString& testo);

// The text the department key leaves in the code box for the sale engine:
// the unit price with two decimals and a decimal comma.
QString testoPrezzoReparto(std::int64_t centesimi);

// Puts a value back as it was when the guard was made, however the scope
// ends (a line the database refuses included):
//   Ripristina riga(RigaCorrente);   // ... RigaCorrente changed, movim ...
template <class T> class Ripristina {
public:
    explicit Ripristina(T& valore) : valore_(valore), prima_(valore) {}
    ~Ripristina() { valore_ = std::move(prima_); }
    Ripristina(const Ripristina&) = delete;
    Ripristina& operator=(const Ripristina&) = delete;

private:
    T& valore_;
    T prima_;
};

} // namespace orvella::sales
