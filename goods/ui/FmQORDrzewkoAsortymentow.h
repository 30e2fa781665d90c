#pragma once

#include "framework/ui/FmQORWDBase.h"
#include "goods/QORAsIdxNode.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QFrame;
class QTableView;
class QTimer;
class TDmQORListaAsortymentow;
class TFmQORWykazAsortymentowZDrzewkiem;
class TFmQORWykazElementow;
class TMHeader;
class TMStatusButton;
class TMTextGrid;
class TMacListOfIntegers;
class TMacSetOfCoords;
class TModelDrzewkaAsortymentow;
class TQORAsTreeNode;

// The assortment tree as an expandable grid inside a host window's panel: counts and flags per assortment,
// the current assortment, tri-state marks with their totals, the row action, moving by drag or cut and
// paste, and finding an assortment by typing its name. The host owns and reloads the list module and keeps
// the panel's state across a reload with Zablokuj and Odblokuj.
class TFmQORDrzewkoAsortymentow : public TFmQORWDBase
{
public:
    // Milliseconds of a steady clock; tests put their own in its place.
    using TZegar = std::function<qint64()>;
    static void UstawZegar(TZegar zegar);
    static qint64 Teraz();

    TFmQORDrzewkoAsortymentow(QWidget* owner, bool wysylanyNaSI, TFmQORWykazElementow* wykazTowarow,
                              TFmQORWykazAsortymentowZDrzewkiem* wykaz, QWidget* panel,
                              TDmQORListaAsortymentow* lista);
    ~TFmQORDrzewkoAsortymentow() override;

    void OdswiezDrzewko();
    void UstawBiezacyAsortyment(bool powiadom);
    TQORAsTreeNode* PodajBiezacyWezel() const;
    bool CzyZablokowany() const { return FBlokada > 0; }
    // True while a rebuild tells the list window to refresh its state.
    bool CzyOdbudowa() const { return FOdbudowa; }
    void Zablokuj(bool zachowajSzukanie);
    void Odblokuj();
    // Copies the remembered path into the list module's path index, up to the first negative id.
    void WypelnijIndeksSciezki();
    void PokazTylkoNazwe();
    void UstawKolumneNazwy();
    void UstawTylkoDoOdczytu(bool tylkoDoOdczytu);
    TMacSetOfCoords* PodajZaznaczone() const;
    void UstalStanyZaznaczenia();
    void ZglosZmianeZaznaczenia();
    void WykonajAkcjeWiersza(int wiersz, bool ctrl);
    void PokazMenuWiersza(int wiersz, int x, int y);

    // Moving.
    bool CzyPrzenoszenieDostepne() const;
    bool WytnijAsortyment(bool tylkoSprawdz);
    void AnulujWyciecie();
    bool WklejAsortyment(bool tylkoSprawdz);
    void PrzerwijPrzeciaganie();
    void ZakonczPrzeciaganie();
    // Moves the assortment under the target (-1 the root); true when saved.
    bool PrzeniesAsortyment(int id, TQORAsTreeNode* cel);
    void PoPrzeniesieniu(int id);
    int PodajWycietyAsortyment() const { return FWyciety; }
    // Drag and drop as the grid's mouse gives it; `wiersz` is the row under the mouse.
    bool RozpocznijPrzeciaganie(int wiersz);
    bool CzyMoznaUpuscic(int wiersz);
    // One step of the drag timer with the mouse at that point of the grid's viewport.
    void KrokPrzeciagania(const QPoint& punkt);

    // Finding by typing.
    bool CzySzukanie() const { return !FSzukany.isEmpty(); }
    const QString& PodajSzukany() const { return FSzukany; }
    bool SzukajAsortymentu(bool wPrzod, bool tylkoSprawdz);
    void DopasujSzukanie();
    void WyczyscSzukanie(bool pelne);
    // A typed character; false when it does not belong to the search.
    bool SzukajZnaku(QChar znak);
    void TimerKasowaniePrzeszukiwarkiTimer();

    void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl) override;
    void DostosujKontrolke(QWidget* kontrolka) override;

    void HdAsortymentySectionClick(const QString& sekcja);
    void GrAsortymentyExpandOrCollapseTreeBranch(int wiersz, bool rozwin);
    void GrAsortymentyButtonClick(int kolumna, int stan, int wiersz);
    void GrAsortymentySelectCell(int wiersz);

    // What the grid shows: texts, colours and pictures of a visible row.
    QString PodajTekst(const QString& sekcja, int wiersz) const;
    void PodajKolory(int wiersz, bool wybrany, QColor& tlo, QColor& tekst) const;
    QString PodajObrazek(int wiersz) const;
    QString PodajTekstRazem(const QString& sekcja) const;
    int PodajLiczbeWierszy() const { return int(FWiersze.size()); }
    int PodajPoziom(int wiersz) const;
    TQORAsTreeNode* PodajWezel(int wiersz) const;
    int PodajBiezacyWiersz() const;
    void UstawBiezacyWiersz(int wiersz);
    bool CzyTylkoDoOdczytu() const { return FTylkoDoOdczytu; }

    // Events of the host.
    std::function<void(TFmQORDrzewkoAsortymentow&, TMacSetOfCoords*&)> OnPodajZaznaczone;
    std::function<void(TFmQORDrzewkoAsortymentow&)> OnZmianaZaznaczenia;
    std::function<void(TFmQORDrzewkoAsortymentow&, bool kursor)> OnZmianaAsortymentu;
    std::function<void(TFmQORDrzewkoAsortymentow&)> OnPrzeniesiono;
    std::function<void(TFmQORDrzewkoAsortymentow&, TMStatusButton*&)> OnPodajPrzyciskAkcji;

    bool Szukanie = false;

    QFrame* PanAsortymenty = nullptr;
    TMHeader* HdAsortymenty = nullptr;
    TMTextGrid* GrZnajdz = nullptr;
    QTableView* GrAsortymenty = nullptr;
    TMTextGrid* GrRazemKodow = nullptr;
    QTimer* TmDrag = nullptr;
    QTimer* TimerKasowaniePrzeszukiwarki = nullptr;

    TModelDrzewkaAsortymentow* PodajModel() const { return FModel; }
    TDmQORListaAsortymentow* PodajListe() const { return FLista; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Runs a host event under the goods list window's busy lock.
    void ZdarzenieHosta(const std::function<void()>& zdarzenie);
    void PrzeciaganieBezczynne();
    void ZapamietajSciezke();
    bool CzyPseudo(const TQORAsTreeNode* wezel) const;
    // Whether the node lies in the subtree of the current row's node.
    bool CzyWGaleziBiezacego(const TQORAsTreeNode* wezel) const;
    bool CzyPasujeDoSzukanego(const TQORAsTreeNode* wezel) const;
    void PokazSzukany();
    // The grid's own drag: started, moved over a row, dropped.
    void PrzeciagnijMysza();
    bool ObsluzUpuszczanie(QEvent* zdarzenie);

    TFmQORWykazAsortymentowZDrzewkiem* FWykaz;
    TFmQORWykazElementow* FWykazTowarow;
    TDmQORListaAsortymentow* FLista;
    TWierszeDrzewka FWiersze;
    int FBlokada = 0;
    int FPrzeciagany = -1;
    qint64 FStartPrzeciagania = 0;
    int FTykniecia = 0;
    int FOkresPrzewijania = 4;
    int FKierunekPrzewijania = 0;
    int FNadWezlem = -1;
    qint64 FNadWezlemOd = 0;
    int FWyciety = -1;
    // Where the left button went down, for a drag that starts once the mouse moved 3 pixels.
    QPoint FPunktWcisniecia;
    int FWierszWcisniecia = -1;
    bool FOdbudowa = false;
    std::unique_ptr<TMacListOfIntegers> FSciezka;
    QString FSzukany;
    bool FZachowajSzukanie = false;
    qint64 FCzasSzukania = 0;
    bool FKursor = false;
    bool FWysylanyNaSI;
    bool FTylkoDoOdczytu = false;
    TModelDrzewkaAsortymentow* FModel = nullptr;
};
