#include "platform/korvel/MFields.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"

#include <algorithm>
#include <atomic>
#include <bit>

namespace MFields_detail
{

std::atomic<quint64> NumerPol{0};

} // namespace MFields_detail

TMFields::TMFields(TMCustomDataSet& dataSet) : FDataSet(dataSet), FNumer(++MFields_detail::NumerPol) {}

TMFields::~TMFields() = default;

TMField* TMFields::Add()
{
    auto wpis = std::make_unique<TWpis>();
    wpis->Pole = std::make_unique<TMField>(FDataSet, int(FWpisy.size()));
    wpis->Deklarowane = true;
    return &Dopisz(std::move(wpis));
}

TMField* TMFields::Add(const QString& name, TMFieldType type)
{
    // Named before it is listed, so that naming it does not index every field again.
    auto wpis = std::make_unique<TWpis>();
    wpis->Pole = std::make_unique<TMField>(FDataSet, int(FWpisy.size()));
    wpis->Deklarowane = true;
    wpis->Pole->SetName(name);
    wpis->Pole->SetType(type);
    return &Dopisz(std::move(wpis));
}

TMField& TMFields::Dopisz(std::unique_ptr<TWpis> wpis)
{
    TMField& pole = *wpis->Pole;
    if (wpis->WWyniku)
        ++FWWyniku;
    FWpisy.push_back(std::move(wpis));
    ++FZmiany;
    Indeksuj(pole);
    FDataSet.PoDodaniuPola();
    // A data set opened on a row of sixty columns adds them one by one: the visible ones, in order, only
    // grow by the new field.
    if (FDoPrzeliczenia) {
        Przelicz();
    } else if (FWpisy.back()->Deklarowane || FWpisy.back()->WWyniku) {
        FWidoczne.push_back(pole.GetIndex());
    }
    return pole;
}

void TMFields::PoZmianieNazwy(const TMField& pole)
{
    // A field not yet listed is indexed when it is; a renamed one may have held its old name's place.
    const int i = pole.GetIndex();
    if (i >= GetWszystkich() || FWpisy[i]->Pole.get() != &pole)
        return;
    ++FZmiany;
    FPoNazwie.clear();
    for (const auto& wpis : FWpisy)
        Indeksuj(*wpis->Pole);
}

void TMFields::Indeksuj(const TMField& pole)
{
    Wstaw(Skrot(QStringView(pole.GetName()).trimmed()), pole.GetIndex());
}

void TMFields::Wstaw(size_t skrot, int indeks)
{
    // The place a hash gives, or the next free one after it.
    const auto wolne = [this](size_t s) -> TMiejsceNazwy& {
        const size_t maska = FPoNazwie.size() - 1;
        size_t i = s & maska;
        while (FPoNazwie[i].Indeks >= 0)
            i = (i + 1) & maska;
        return FPoNazwie[i];
    };
    // Grown to four places a field and filled again: the places follow from the hashes alone.
    if (2 * (size_t(indeks) + 1) > FPoNazwie.size()) {
        std::vector<TMiejsceNazwy> dotad(std::max<size_t>(16, std::bit_ceil(4 * (size_t(indeks) + 1))));
        dotad.swap(FPoNazwie);
        for (const TMiejsceNazwy& m : dotad)
            if (m.Indeks >= 0)
                wolne(m.Skrot) = m;
    }
    wolne(skrot) = {quint32(skrot), indeks};
}

int TMFields::Pierwsze(QStringView nazwa, bool tylkoWidoczne) const
{
    int pierwsze = -1;
    ZTymSkrotem(Skrot(nazwa), [&](int i) {
        const TWpis& wpis = *FWpisy[i];
        if ((pierwsze < 0 || i < pierwsze) && (!tylkoWidoczne || wpis.Deklarowane || wpis.WWyniku) &&
            wpis.Pole->IsTheSameTrimmedName(nazwa))
            pierwsze = i;
    });
    return pierwsze;
}

size_t TMFields::Skrot(QStringView nazwa)
{
    // Folded one unit for one, as names compare.
    size_t skrot = 1469598103934665603ull;
    for (const QChar c : nazwa) {
        char32_t u = c.unicode();
        u = u < 128 ? (u >= u'A' && u <= u'Z' ? u + 32 : u) : QChar::toCaseFolded(u);
        skrot = (skrot ^ u) * 1099511628211ull;
    }
    return skrot;
}

TMField* TMFields::FindField(const QString& name) const
{
    // A text without a shared block is a literal of the code (no text of ours is raw data over a buffer).
    TOstatnie* ostatnie = nullptr;
    if (!name.data_ptr().isMutable()) {
        ostatnie = &FOstatnie[(quintptr(name.constData()) / sizeof(QChar)) % FOstatnie.size()];
        if (ostatnie->Tekst == name.constData() && ostatnie->Dlugosc == name.size() &&
            ostatnie->Zmiany == FZmiany) {
            // The one field of the name stays the answer while it is listed, however often the fields listed
            // change: a record loaded and made new by turns lists its result's fields and drops them again.
            if (ostatnie->Jedyne) {
                const TWpis& wpis = *FWpisy[ostatnie->Indeks];
                return wpis.Deklarowane || wpis.WWyniku ? wpis.Pole.get() : nullptr;
            }
            if (ostatnie->Widocznosc == FWidocznosc)
                return ostatnie->Indeks >= 0 ? FWpisy[ostatnie->Indeks]->Pole.get() : nullptr;
        }
    }
    const QStringView nazwa = QStringView(name).trimmed();
    if (!ostatnie) {
        const int i = Pierwsze(nazwa, true);
        return i >= 0 ? FWpisy[i]->Pole.get() : nullptr;
    }
    // One walk over the fields of the name's hash: the first listed one, and whether it is the only one.
    int pierwsze = -1;
    int ktorys = -1;
    int ile = 0;
    ZTymSkrotem(Skrot(nazwa), [&](int i) {
        const TWpis& wpis = *FWpisy[i];
        if (!wpis.Pole->IsTheSameTrimmedName(nazwa))
            return;
        ++ile;
        ktorys = i;
        if ((pierwsze < 0 || i < pierwsze) && (wpis.Deklarowane || wpis.WWyniku))
            pierwsze = i;
    });
    *ostatnie = ile == 1 ? TOstatnie{name.constData(), name.size(), FZmiany, FWidocznosc, ktorys, true}
                         : TOstatnie{name.constData(), name.size(), FZmiany, FWidocznosc, pierwsze, false};
    return pierwsze >= 0 ? FWpisy[pierwsze]->Pole.get() : nullptr;
}

int TMFields::Znajdz(const QString& name) const
{
    return Pierwsze(QStringView(name).trimmed(), false);
}

TMField& TMFields::DodajZWyniku(const QString& name, TMFieldType type)
{
    auto wpis = std::make_unique<TWpis>();
    wpis->Pole = std::make_unique<TMField>(FDataSet, int(FWpisy.size()));
    wpis->Pole->SetName(name);
    wpis->Pole->SetType(type);
    wpis->WWyniku = true;
    return Dopisz(std::move(wpis));
}

bool TMFields::TeSameMiejsca(const TMFields& inne) const
{
    // Fields are added, renamed (FZmiany) or given another kind (FZmianyTypow), never taken away, and whether
    // one is declared is fixed when it is added: while neither side's counts move, the answer stands.
    TPorownanie& ostatnie = FOstatniePorownanie;
    if (ostatnie.Inne == inne.FNumer && ostatnie.InneZmiany == inne.FZmiany &&
        ostatnie.InneTypy == inne.FZmianyTypow && ostatnie.Zmiany == FZmiany && ostatnie.Typy == FZmianyTypow)
        return ostatnie.Wynik;
    bool wynik = FWpisy.size() == inne.FWpisy.size();
    for (std::size_t i = 0; wynik && i < FWpisy.size(); ++i) {
        const TMField& a = *FWpisy[i]->Pole;
        const TMField& b = *inne.FWpisy[i]->Pole;
        wynik = a.GetName().constData() == b.GetName().constData() && a.GetName().size() == b.GetName().size() &&
                a.GetType() == b.GetType() && FWpisy[i]->Deklarowane == inne.FWpisy[i]->Deklarowane;
    }
    ostatnie = {inne.FNumer, inne.FZmiany, inne.FZmianyTypow, FZmiany, FZmianyTypow, wynik};
    return wynik;
}

void TMFields::WynikJak(const TMFields& inne)
{
    TWynikJak& ostatni = FOstatniWynikJak;
    if (ostatni.Inne == inne.FNumer && ostatni.InneZmiany == inne.FZmiany &&
        ostatni.InneWidocznosc == inne.FWidocznosc && ostatni.Zmiany == FZmiany &&
        ostatni.Widocznosc == FWidocznosc && !FDoPrzeliczenia && !inne.FDoPrzeliczenia)
        return;
    FWWyniku = 0;
    for (std::size_t i = 0; i < FWpisy.size(); ++i) {
        FWpisy[i]->WWyniku = inne.FWpisy[i]->Deklarowane || inne.FWpisy[i]->WWyniku;
        FWWyniku += FWpisy[i]->WWyniku ? 1 : 0;
    }
    FWidoczne = inne.FWidoczne;
    FDoPrzeliczenia = inne.FDoPrzeliczenia;
    ++FWidocznosc;
    ostatni = {inne.FNumer, inne.FZmiany, inne.FWidocznosc, FZmiany, FWidocznosc};
}

void TMFields::Przelicz()
{
    if (!FDoPrzeliczenia)
        return;
    FDoPrzeliczenia = false;
    FWidoczne.clear();
    for (int i = 0; i < GetWszystkich(); ++i) {
        if (FWpisy[i]->Deklarowane || FWpisy[i]->WWyniku)
            FWidoczne.push_back(i);
    }
}
