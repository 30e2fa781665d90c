#include "goods/QORAsTreeNode.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"

TQORAsTreeNode::TQORAsTreeNode(bool rozwiniety)
    : Nazwa(TMLgTools::GetString(QStringLiteral("QorWyDok_DQorLiAs"), QStringLiteral("FNazwa"),
                                 QStringLiteral("<wszystkie asortymenty>"))),
      Rozwiniety(rozwiniety)
{
}

TQORAsTreeNode* TQORAsTreeNode::PodajDziecko(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeDzieci() ? Dzieci[indeks].get() : nullptr;
}

TQORAsTreeNode* TQORAsTreeNode::DodajDziecko(TQORAsTreeNode* rodzic, int id, const QString& nazwa,
                                             const TIlosci& ilosci, int wskaznikZapasu, bool ukrytyNaPanelach,
                                             bool dostepnyNaBonowniku, bool bezAutoEtykiet, bool rozwiniety,
                                             bool rozwinPrzodkow, bool pseudoGalezie)
{
    if (rodzic->Rodzaj == PseudoGalaz)
        return nullptr;
    if (rodzic->Rodzaj == Lisc) {
        rodzic->Rodzaj = Galaz;
        if (pseudoGalezie) {
            auto pseudo = std::make_unique<TQORAsTreeNode>(false);
            pseudo->Rodzaj = PseudoGalaz;
            pseudo->Id = rodzic->Id;
            pseudo->Nazwa = TMLgTools::GetString(QStringLiteral("QorWyDok_DQorLiAs"), QStringLiteral("n"),
                                                 QStringLiteral("<bez podasortymentów>"));
            pseudo->Ilosci = rodzic->Ilosci;
            pseudo->Rodzic = rodzic;
            rodzic->Dzieci.push_back(std::move(pseudo));
        }
    }
    auto wezel = std::make_unique<TQORAsTreeNode>(rozwiniety);
    wezel->Rodzaj = Lisc;
    wezel->Id = id;
    wezel->Nazwa = nazwa;
    wezel->Ilosci = ilosci;
    wezel->WskaznikZapasu = wskaznikZapasu;
    wezel->UkrytyNaPanelach = ukrytyNaPanelach;
    wezel->DostepnyNaBonowniku = dostepnyNaBonowniku;
    wezel->BezAutoEtykiet = bezAutoEtykiet;
    wezel->Rodzic = rodzic;
    TQORAsTreeNode* nowy = wezel.get();
    rodzic->Dzieci.push_back(std::move(wezel));
    if (ilosci != TIlosci{})
        rodzic->DodajIlosci(ilosci);
    if (rozwinPrzodkow)
        nowy->RozwinPrzodkow();
    return nowy;
}

void TQORAsTreeNode::DodajIlosci(const TIlosci& ilosci)
{
    for (TQORAsTreeNode* w = this; w != nullptr; w = w->Rodzic)
        for (size_t i = 0; i < ilosci.size(); ++i)
            w->Ilosci[i] += ilosci[i];
}

void TQORAsTreeNode::RozwinPrzodkow()
{
    for (TQORAsTreeNode* w = Rodzic; w != nullptr; w = w->Rodzic)
        w->Rozwiniety = true;
}

void TQORAsTreeNode::ZbierzRozwiniete(TMacSetOfIntegers& idy) const
{
    if (Rodzaj == PseudoGalaz)
        return;
    if (Rozwiniety)
        idy.Add(Id);
    for (const auto& d : Dzieci)
        d->ZbierzRozwiniete(idy);
}

int TQORAsTreeNode::ZbierzPotomkow(TMacSetOfIntegers& wszystkie, TMacSetOfIntegers* ukryte) const
{
    if (Rodzaj != Korzen && Rodzaj != Galaz)
        return 0;
    int ile = 0;
    for (const auto& d : Dzieci) {
        if (d->Rodzaj == PseudoGalaz)
            continue;
        wszystkie.Add(d->Id);
        if (ukryte != nullptr && d->UkrytyNaPanelach)
            ukryte->Add(d->Id);
        ile += 1 + d->ZbierzPotomkow(wszystkie, ukryte);
    }
    return ile;
}

TQORAsTreeNode* TQORAsTreeNode::ZnajdzWezel(int id)
{
    if (id < 0)
        return nullptr;
    if (Id == id && (Rodzaj == Galaz || Rodzaj == Lisc))
        return this;
    for (const auto& d : Dzieci)
        if (TQORAsTreeNode* w = d->ZnajdzWezel(id))
            return w;
    return nullptr;
}
