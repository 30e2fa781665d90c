#include "platform/korvel/MFields.h"

#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"

struct TMFields::TWpis {
    std::unique_ptr<TMField> Pole;
    bool Deklarowane = false;
    bool WWyniku = false;
};

TMFields::TMFields(TMCustomDataSet& dataSet) : FDataSet(dataSet) {}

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
    FWpisy.push_back(std::move(wpis));
    Indeksuj(pole);
    FDataSet.PoDodaniuPola();
    Przelicz();
    return pole;
}

void TMFields::PoZmianieNazwy(const TMField& pole)
{
    // A field not yet listed is indexed when it is; a renamed one may have held its old name's place.
    const int i = pole.GetIndex();
    if (i >= GetWszystkich() || FWpisy[i]->Pole.get() != &pole)
        return;
    FPoNazwie.clear();
    for (const auto& wpis : FWpisy)
        Indeksuj(*wpis->Pole);
}

void TMFields::Indeksuj(const TMField& pole)
{
    const QString klucz = Klucz(QStringView(pole.GetName()).trimmed());
    if (!FPoNazwie.contains(klucz))
        FPoNazwie.insert(klucz, pole.GetIndex());
}

QString TMFields::Klucz(QStringView nazwa)
{
    return nazwa.toString().toCaseFolded();
}

int TMFields::GetCount() const
{
    return int(FWidoczne.size());
}

TMField* TMFields::GetField(int i) const
{
    return i >= 0 && i < GetCount() ? FWpisy[FWidoczne[i]]->Pole.get() : nullptr;
}

TMField* TMFields::FindField(const QString& name) const
{
    const QStringView szukana = QStringView(name).trimmed();
    const auto it = FPoNazwie.constFind(Klucz(szukana));
    if (it == FPoNazwie.cend())
        return nullptr;
    const TWpis& pierwszy = *FWpisy[it.value()];
    if (pierwszy.Deklarowane || pierwszy.WWyniku)
        return pierwszy.Pole.get();
    // The first of the name is not listed; a later one of the same name may be.
    for (int i : FWidoczne) {
        if (FWpisy[i]->Pole->IsTheSameTrimmedName(szukana))
            return FWpisy[i]->Pole.get();
    }
    return nullptr;
}

int TMFields::GetWszystkich() const
{
    return int(FWpisy.size());
}

TMField& TMFields::GetWszystkie(int i) const
{
    return *FWpisy[i]->Pole;
}

int TMFields::Znajdz(const QString& name) const
{
    return FPoNazwie.value(Klucz(QStringView(name).trimmed()), -1);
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

void TMFields::UstawWWyniku(int indeks, bool wWyniku)
{
    FWpisy[indeks]->WWyniku = wWyniku;
}

void TMFields::Przelicz()
{
    FWidoczne.clear();
    for (int i = 0; i < GetWszystkich(); ++i) {
        if (FWpisy[i]->Deklarowane || FWpisy[i]->WWyniku)
            FWidoczne.push_back(i);
    }
}
