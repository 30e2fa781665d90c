#pragma once

#include "framework/DmQORListaElementow.h"
#include "goods/QORAsTreeNode.h"
#include "platform/korvel/DateTime.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class TDmQORAsortyment;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// All assortments from one SELECT, and beside the rows the tree they form along their stored parent links,
// with counts of goods per node. Loading repairs links that form a cycle or name a missing assortment.
class TDmQORListaAsortymentow : public TDmQORListaElementow
{
public:
    TDmQORListaAsortymentow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);
    ~TDmQORListaAsortymentow() override;

    QString PodajNazwe();
    TQORAsTreeNode* PodajKorzen() const { return Korzen.get(); }

    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Asortyment"); }
    QString PodajNazwePolaId() override { return QStringLiteral("AsId"); }
    QString PodajOpis() override { return PodajNazwe(); }
    void PrzepiszElement(TDmQORElement& element) override;
    void PrzedOtwarciem(bool pelne) override;
    // Cuts stored links that form a cycle or name a missing assortment; true makes the base load again.
    bool CzyPonowic(bool pelne) override;
    void PoOtwarciu(bool pelne) override;
    bool CzyOdswiezac() override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UstawKierunekSortowania(bool rosnaco) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int) override {}

    bool Ilosci = false;
    bool PseudoGalezie = false;
    bool PseudoGalezieZbudowane = false;
    TMacSetOfIntegers* const Rozwiniete;
    // Ids whose nodes each load finds (null when the id is not in the tree).
    QHash<int, TQORAsTreeNode*> Sledzone;
    bool Lokalizuj = false;
    int IdDoZlokalizowania = -1;
    bool WolPseudoGalaz = false;
    TQORAsTreeNode* Biezacy = nullptr;
    int BiezacyId = -1;
    int BiezacyRodzaj = 0;
    TDateTime CzasWczytania;
    // A new assortment made in the list's window: before the operator edits it, and once it was saved.
    std::function<void(TDmQORAsortyment& asortyment)> PrzedNowymAsortymentem;
    std::function<void(TDmQORAsortyment& asortyment)> PoDodaniuAsortymentu;

private:
    void ZbudujDrzewo();

    std::unique_ptr<TQORAsTreeNode> Korzen;
    std::unique_ptr<TMacSetOfIntegers> FRozwiniete;
};

// Every descendant of the assortment (and itself when asked), the hidden ones also in `ukryte`; the
// number of ids in `wszystkie`. Read from the shared tree, reloaded only after a stamped change.
int PodajPodasortymenty(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wszystkie, int asId, bool zSamym,
                        TMacSetOfIntegers* ukryte);
// "A / B / C"; empty for an unknown or negative id.
QString PodajSciezkeAsortymentu(TDmQORWDWykazy* wykazy, int asId, bool& galaz, QString& nazwa);
// Makes parameter 33 name an existing assortment, creating "Domyślny" in an empty database.
void ZapewnijDomyslnyAsortyment(TDmQORWDWykazy* wykazy);
// The deleted assortment is no longer remembered as the default.
void ZapomnijDomyslnyAsortyment(int asId);
bool CzyTowarBezAutoEtykiet(TDmQORWDWykazy* wykazy, int towId);
// Moving an assortment in the tree: a top-level one needs right 133, a sub-assortment 134, either of them
// also 7; other nodes move freely.
bool CzyWolnoPrzeniesc(TDmQORWDWykazy* wykazy, const TQORAsTreeNode* wezel);
// Placing under another assortment needs right 134, at the top level 133, either of them also 7.
bool CzyWolnoPrzeniescDo(TDmQORWDWykazy* wykazy, const TQORAsTreeNode* cel);
