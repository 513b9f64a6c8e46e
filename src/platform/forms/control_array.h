#pragma once
// A control array: controls of one kind under one name, told apart by their
// index, whose events carry the index of the element they come from.
//
//   forms::ControlArray<MyCommandButton> cx{"cx"};
//   cx.create(0, numeri, {20, 900, 840, 700});   // elements of the design
//   cx.onClick = [this](int Index) { tasto(Index); };
//   cx.load(14);                                 // a new element at run time
//
// A loaded element is a copy of the array's lowest element (place, size, font,
// colours, caption, Tag), hidden until the screen shows it; unload(i) removes
// it again. The elements' object names are "cx(0)", "cx(14)".

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QPointer>
#include <map>

namespace orvella::forms {

template <class T> class ControlArray {
public:
    explicit ControlArray(const QString& name) : name_(name) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ~ControlArray() {
        // The elements may outlive the array by a moment (they belong to the
        // screen): they must not call back into it.
        for (auto& [i, element] : elements_)
            if (element)
                unwire(*element);
    }

    QString name() const { return name_; }

    // An element made by the screen, in `parent` at `where`.
    T& create(int index, QWidget* parent, const Twips& where = {}) {
        Q_ASSERT(!exists(index));
        T* element = new T(parent, elementName(index), where);
        adopt(index, element);
        return *element;
    }

    // A new element, copy of the lowest one, hidden.
    T& load(int index) {
        Q_ASSERT(!elements_.empty() && !exists(index));
        const T& model = *elements_.begin()->second;
        T* element = new T(model.parentWidget(), elementName(index), Twips{});
        element->copyFrom(model);
        element->setVisible(false);
        adopt(index, element);
        return *element;
    }

    // Removes an element that load() made (or any other but the last).
    void unload(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end())
            return;
        QPointer<T> element = it->second;
        elements_.erase(it);
        if (!element)
            return;
        unwire(*element);
        element->hide();
        element->setObjectName(QString());
        element->deleteLater();
    }

    bool exists(int index) const {
        auto it = elements_.find(index);
        return it != elements_.end() && it->second;
    }
    T& operator[](int index) const {
        Q_ASSERT(exists(index));
        return *elements_.at(index);
    }
    int count() const { return int(elements_.size()); }
    int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    QList<int> indices() const {
        QList<int> list;
        for (const auto& entry : elements_)
            list.append(entry.first);
        return list;
    }

    Evento<int> onClick;
    Evento<int> onDblClick;
    Evento<int> onChange;
    Evento<int> onGotFocus;
    Evento<int> onLostFocus;
    Evento<int, int&, int> onKeyDown;
    Evento<int, int&> onKeyPress;

private:
    QString elementName(int index) const { return QStringLiteral("%1(%2)").arg(name_).arg(index); }

    void adopt(int index, T* element) {
        static_cast<Control&>(*element).index_ = index;
        elements_[index] = element;
        wire(*element, index);
    }

    void wire(T& e, int i) {
        e.onGotFocus = [this, i] {
            call(onGotFocus, i);
        };
        e.onLostFocus = [this, i] {
            call(onLostFocus, i);
        };
        e.onKeyDown = [this, i](int& code, int shift) {
            if (onKeyDown)
                onKeyDown(i, code, shift);
        };
        e.onKeyPress = [this, i](int& ascii) {
            if (onKeyPress)
                onKeyPress(i, ascii);
        };
        if constexpr (requires { e.onClick = std::function<void()>(); })
            e.onClick = [this, i] {
                call(onClick, i);
            };
        if constexpr (requires { e.onDblClick = std::function<void()>(); })
            e.onDblClick = [this, i] {
                call(onDblClick, i);
            };
        if constexpr (requires { e.onChange = std::function<void()>(); })
            e.onChange = [this, i] {
                call(onChange, i);
            };
    }

    static void unwire(T& e) {
        e.onGotFocus = nullptr;
        e.onLostFocus = nullptr;
        e.onKeyDown = nullptr;
        e.onKeyPress = nullptr;
        if constexpr (requires { e.onClick = nullptr; })
            e.onClick = nullptr;
        if constexpr (requires { e.onDblClick = nullptr; })
            e.onDblClick = nullptr;
        if constexpr (requires { e.onChange = nullptr; })
            e.onChange = nullptr;
    }

    static void call(const Evento<int>& handler, int index) { handler(index); }

    QString name_;
    std::map<int, QPointer<T>> elements_;
};

} // namespace orvella::forms
