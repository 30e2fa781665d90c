#include "framework/DmQORWDBase.h"

#include "platform/korvel/MException.h"

#include <QHash>
#include <QMutex>
#include <QPixmap>

namespace DmQORWDBase_detail
{

// Configuration modules by the pointer other modules are given, since only the configuration module's own
// constructor can convert that pointer to this base.
struct TModulyWykazow {
    QMutex Blokada;
    QHash<const TDmQORWDWykazy*, TDmQORWDBase*> Moduly;
};

TModulyWykazow& ModulyWykazow()
{
    // Never destroyed: a configuration module kept in a static of its own
    // leaves only after every function-local static is gone, and takes itself
    // out of here as it goes.
    static auto* moduly = new TModulyWykazow;
    return *moduly;
}

TQORBazaDanych* BazaWykazow(const TDmQORWDWykazy* wykazy)
{
    if (wykazy == nullptr)
        throw EMException(QStringLiteral("Moduł danych utworzony bez modułu konfiguracji i bez połączenia"));
    TDmQORWDBase* modul = TDmQORWDBase::ModulWykazow(wykazy);
    if (modul == nullptr)
        throw EMException(QStringLiteral("Moduł konfiguracji nie ma połączenia z bazą danych"));
    return modul->PodajBazeDanych();
}

} // namespace DmQORWDBase_detail

TDmQORWDBase::TDmQORWDBase(QObject* owner, TQORBazaDanych* baza, TDmQORWDWykazy* wykazy)
    : QObject(owner), Wykazy(wykazy), FBaza(baza)
{
    if (baza == nullptr)
        throw EMException(QStringLiteral("Moduł danych utworzony bez połączenia z bazą danych"));
    if (wykazy != nullptr) {
        auto& m = DmQORWDBase_detail::ModulyWykazow();
        QMutexLocker blokada(&m.Blokada);
        m.Moduly.insert(wykazy, this);
        FJestWykazami = true;
    }
}

TDmQORWDBase::TDmQORWDBase(QObject* owner, TDmQORWDWykazy* wykazy)
    : QObject(owner), Wykazy(wykazy), FBaza(DmQORWDBase_detail::BazaWykazow(wykazy))
{
}

TDmQORWDBase::~TDmQORWDBase()
{
    if (FJestWykazami) {
        auto& m = DmQORWDBase_detail::ModulyWykazow();
        QMutexLocker blokada(&m.Blokada);
        m.Moduly.remove(Wykazy);
    }
}

TDmQORWDBase* TDmQORWDBase::ModulWykazow(const TDmQORWDWykazy* wykazy)
{
    if (wykazy == nullptr)
        return nullptr;
    auto& m = DmQORWDBase_detail::ModulyWykazow();
    QMutexLocker blokada(&m.Blokada);
    return m.Moduly.value(wykazy, nullptr);
}

void TDmQORWDBase::RysujIkoneElementu(QLabel*, const QString&, const QColor&, const QString&) {}

QList<QPixmap> TDmQORWDBase::PodajKlatkiPostepu() const
{
    return {};
}

void TDmQORWDBase::TUsuwacz::operator()(TDmQORWDBase* modul) const
{
    if (modul == nullptr)
        return;
    modul->PrzedZniszczeniem();
    delete modul;
}
