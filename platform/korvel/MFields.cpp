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
    TMField* pole = wpis->Pole.get();
    FWpisy.push_back(std::move(wpis));
    FDataSet.PoDodaniuPola();
    Przelicz();
    return pole;
}

TMField* TMFields::Add(const QString& name, TMFieldType type)
{
    TMField* pole = Add();
    pole->SetName(name);
    pole->SetType(type);
    return pole;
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
    const QStringView szukana = QStringView(name).trimmed();
    for (int i = 0; i < GetWszystkich(); ++i) {
        if (FWpisy[i]->Pole->IsTheSameTrimmedName(szukana))
            return i;
    }
    return -1;
}

TMField& TMFields::DodajZWyniku(const QString& name, TMFieldType type)
{
    auto wpis = std::make_unique<TWpis>();
    wpis->Pole = std::make_unique<TMField>(FDataSet, int(FWpisy.size()));
    wpis->Pole->SetName(name);
    wpis->Pole->SetType(type);
    wpis->WWyniku = true;
    TMField& pole = *wpis->Pole;
    FWpisy.push_back(std::move(wpis));
    FDataSet.PoDodaniuPola();
    Przelicz();
    return pole;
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
