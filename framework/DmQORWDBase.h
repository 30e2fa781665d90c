#pragma once

#include <QList>
#include <QObject>
#include <memory>

class QColor;
class QLabel;
class QPixmap;
class QString;
class TDmQORWDWykazy;
class TQORBazaDanych;

// Root of every data module: records, lists, the configuration module and the service modules.
//
// A module works on one connection. The configuration module is built on the connection itself and passes
// itself as `wykazy`, so that every module later built on it reaches the same connection:
//
//     TDmQORWDWykazy::TDmQORWDWykazy(QObject* owner, TQORBazaDanych* baza) : TDmQORWDBase(owner, baza, this)
//
// Tests and early start-up code may build any module directly on a connection, without a configuration
// module.
//
// Virtual calls do not reach a derived class from a constructor or destructor, so the create and destroy
// steps that must see the whole object run from `PoKonstrukcji` and `PrzedZniszczeniem`. `Utworz` builds
// a module and runs its create step; the `TModul` pointer it returns runs the destroy step before delete.
class TDmQORWDBase : public QObject
{
public:
    // Root of a module tree; the configuration module passes itself as `wykazy`.
    TDmQORWDBase(QObject* owner, TQORBazaDanych* baza, TDmQORWDWykazy* wykazy = nullptr);
    // A module on the configuration module's connection.
    TDmQORWDBase(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORWDBase() override;

    TDmQORWDBase(const TDmQORWDBase&) = delete;
    TDmQORWDBase& operator=(const TDmQORWDBase&) = delete;

    // Never null: a module cannot exist without its connection.
    TQORBazaDanych* PodajBazeDanych() const { return FBaza; }
    // Null when the module was built directly on a connection.
    TDmQORWDWykazy* PodajWykazy() const { return Wykazy; }

    // The framework is built below the configuration module and cannot convert its pointer; this finds the
    // module that a configuration module is (null for null).
    static TDmQORWDBase* ModulWykazow(const TDmQORWDWykazy* wykazy);

    // Create step: runs once, right after the whole object is constructed.
    virtual void PoKonstrukcji() {}
    // Destroy step: runs once, while the whole object still exists.
    virtual void PrzedZniszczeniem() {}

    // Services that the configuration module gives the framework's windows; it overrides them. Without a
    // configuration module an edit window has no icon and the progress window no animation.
    virtual void RysujIkoneElementu(QLabel* obraz, const QString& nazwa, const QColor& tlo,
                                    const QString& nakladka);
    // Frames of the progress window's animation (`ImLProgress`).
    virtual QList<QPixmap> PodajKlatkiPostepu() const;

    struct TUsuwacz {
        void operator()(TDmQORWDBase* modul) const;
    };
    template <class T> using TModul = std::unique_ptr<T, TUsuwacz>;

    template <class T, class... A> static TModul<T> Utworz(A&&... argumenty)
    {
        TModul<T> modul(new T(std::forward<A>(argumenty)...));
        modul->PoKonstrukcji();
        return modul;
    }

protected:
    // Derived modules keep the field under the name their documentation uses.
    TDmQORWDWykazy* const Wykazy;

private:
    TQORBazaDanych* const FBaza;
    // Set only in the configuration module itself: it has an entry in the table of configuration modules.
    bool FJestWykazami = false;
};
