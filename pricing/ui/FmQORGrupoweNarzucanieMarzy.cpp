#include "pricing/ui/FmQORGrupoweNarzucanieMarzy.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORModyfikatorBase.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <tuple>

using namespace Qt::StringLiterals;

namespace FmQORGrupoweNarzucanieMarzy_detail
{

const QString Sekcja = u"QorWyDok_FQorGrMa"_s;
const QString Klucz = u"Okna\\GrupoweNarzucanieCenSp"_s;
// The headings' design colour.
const QColor KolorNaglowka(0, 128, 175);

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

template <class K> K* Nazwany(K* kontrolka, const char* nazwa)
{
    kontrolka->setObjectName(QString::fromLatin1(nazwa));
    return kontrolka;
}

int Parametr(TDmQORWDWykazy& wykazy, int numer)
{
    const TMCfgParam* p = wykazy.PodajParametr(numer, false);
    return p ? p->GetAsInteger() : 0;
}

void Kolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor)
{
    QPalette p = w->palette();
    p.setColor(rola, kolor);
    w->setPalette(p);
}

// The names and texts of one price section's controls.
struct TOpisSekcji {
    const char *Naglowek, *LblWartosc, *LblProcent, *Wartosc, *Wpisac, *WpisacCeneAsort, *WpisacCene,
        *Dociagnac, *Drukuj, *LblMargines1, *Margines, *LblMargines2;
    QString TekstNaglowka, TekstWartosci, TekstWpisac, TekstAsort, TekstWylicz, TekstDociagnac,
        TekstMarginesu;
};

} // namespace FmQORGrupoweNarzucanieMarzy_detail

namespace fgm = FmQORGrupoweNarzucanieMarzy_detail;

TFmQORGrupoweNarzucanieMarzy::TFmQORGrupoweNarzucanieMarzy(QWidget* owner, TQORGrupoweNarzucanieMarzy& zmiana)
    : TFmQORWDDlgBase(owner), Zmiana(zmiana)
{
    using fgm::Nazwany;
    using fgm::T;
    setObjectName(u"FmQORGrupoweNarzucanieMarzy"_s);
    setWindowTitle(
        T(u"Caption"_s, u"Grupowe ustalenie marży, rabatu hurtowego, narzutu nocnego i cen sprzedaży"_s));
    auto* glowny = new QVBoxLayout(PodajObszar());
    glowny->setContentsMargins(8, 6, 8, 6);
    glowny->setSpacing(6);
    LblTytul = Nazwany(
        new QLabel(T(u"LblTytulCaption"_s,
                     u"D L A    W S Z Y S T K I C H    Z A Z N A C Z O N Y C H    T O W A R Ó W . . ."_s),
                   PodajObszar()),
        "LblTytul");
    LblTytul->setAlignment(Qt::AlignCenter);
    glowny->addWidget(LblTytul);
    auto* kolumny = new QHBoxLayout;
    kolumny->setSpacing(16);
    glowny->addLayout(kolumny);
    auto* lewa = new QVBoxLayout;
    auto* prawa = new QVBoxLayout;
    lewa->setSpacing(2);
    prawa->setSpacing(2);
    kolumny->addLayout(lewa, 3);
    kolumny->addLayout(prawa, 2);

    const auto naglowek = [&](QVBoxLayout* kolumna, const char* nazwa, const QString& tekst) {
        auto* l = Nazwany(new QLabel(tekst, PodajObszar()), nazwa);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        kolumna->addSpacing(6);
        kolumna->addWidget(l);
        return l;
    };
    const auto wiersz = [&](QVBoxLayout* kolumna, std::initializer_list<QWidget*> kontrolki) {
        auto* w = new QHBoxLayout;
        w->setSpacing(4);
        for (QWidget* k : kontrolki)
            w->addWidget(k);
        w->addStretch();
        kolumna->addLayout(w);
    };
    const auto etykieta = [&](const char* nazwa, const QString& tekst) {
        return Nazwany(new QLabel(tekst, PodajObszar()), nazwa);
    };
    const auto pole = [&](const char* nazwa, const QString& tekst) {
        auto* c = Nazwany(new QCheckBox(tekst, PodajObszar()), nazwa);
        PowiazZmiane(c);
        return c;
    };
    // The value editors show their values in the info-text colour; the change margins in the window's.
    const auto edytor = [&](const char* nazwa, bool wartosc) {
        auto* e = new TMEditor(PodajObszar(), QString::fromLatin1(nazwa));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(70);
        if (wartosc)
            fgm::Kolor(e, QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
        PowiazEdytor(e);
        return e;
    };
    const auto combo = [&](const char* nazwa, const QStringList& pozycje) {
        auto* c = Nazwany(new QComboBox(PodajObszar()), nazwa);
        c->addItems(pozycje);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        PowiazZmiane(c);
        return c;
    };
    const auto sekcja = [&](TSekcja& s, TQORGrupoweNarzucanieMarzy::TSekcja& opcje,
                            const fgm::TOpisSekcji& o) {
        s.Opcje = &opcje;
        s.Naglowek = naglowek(lewa, o.Naglowek, o.TekstNaglowka);
        s.LblWartosc = etykieta(o.LblWartosc, o.TekstWartosci);
        s.Wartosc = edytor(o.Wartosc, true);
        wiersz(lewa, {s.LblWartosc, s.Wartosc, etykieta(o.LblProcent, u"%"_s)});
        s.Wpisac = pole(o.Wpisac, o.TekstWpisac);
        s.WpisacCeneAsort = pole(o.WpisacCeneAsort, o.TekstAsort);
        s.WpisacCene = pole(o.WpisacCene, o.TekstWylicz);
        s.Dociagnac = pole(o.Dociagnac, o.TekstDociagnac);
        s.Drukuj =
            pole(o.Drukuj, T(QString::fromLatin1(o.Drukuj) + u"Caption"_s, u"Automatyczny wydruk etykiet"_s));
        for (QCheckBox* c : {s.Wpisac, s.WpisacCeneAsort, s.WpisacCene, s.Dociagnac, s.Drukuj})
            wiersz(lewa, {c});
        s.MEdMargines = edytor(o.Margines, false);
        s.Margines = {etykieta(o.LblMargines1, o.TekstMarginesu), s.MEdMargines,
                      etykieta(o.LblMargines2, T(u"LblMarginesCaption"_s, u"% ceny sprzed zmiany."_s))};
        wiersz(lewa, {s.Margines[0], s.Margines[1], s.Margines[2]});
    };

    const bool odZak = Zmiana.CenySpOdCenyZak;
    sekcja(Det, Zmiana.Det,
           {"LblCenyDet", "LblNowaMarza1", "LblNowaMarza2", "MEdNowaMarza", "CbWpisacMarze",
            "CbWpisacCeneDetAsort", "CbWpisacCeneDet", "CbDociagnacCeneDet", "CbAutWydrukEtykietCDet",
            "LblMarginesDet1", "MEdMarginesDet", "LblMarginesDet2",
            T(u"LblCenyDCaption"_s, u"CENY DETALICZNE"_s), T(u"LblNowaMCaption"_s, u"Marża:"_s),
            T(u"CbWpisacCaption"_s, u"Wpisać tę marżę do karty towaru jako marżę domyślną"_s),
            T(u"CbWpisacCaption_00001"_s,
              u"Obliczyć nową cenę detaliczną wg ceny ewidencyjnej i podanej marży w asortymencie"_s),
            T(u"CbWpisacCaption_00002"_s,
              u"Obliczyć nową cenę detaliczną wg ceny ewidencyjnej i podanej tutaj marży"_s),
            T(u"CbDociagCaption"_s, u"Dociągnąć cenę detaliczną do najbliższej końcówki marżownika"_s),
            T(u"LblMargiCaption"_s, u"Nie modyfikować ceny detalicznej o mniej niż"_s)});
    LblPrzeceny = etykieta(
        "LblPrzeceny", T(u"LblPrzecCaption"_s, u"Tworzenie przecen w magazynach po zmianie ceny det.:"_s));
    lewa->addWidget(LblPrzeceny);
    LblTypAutoDokPrzeceny = etykieta("LblTypAutoDokPrzeceny",
                                     T(u"LblTypAuCaption"_s, u"Typ automatycznego dokumentu przeceny:"_s));
    CbTypAutoDokPrzeceny = combo("CbTypAutoDokPrzeceny", {T(u"CbTypAutItems"_s, u"zamrożenie przeceny"_s),
                                                          T(u"CbTypAutItems_00001"_s, u"przecena"_s)});
    wiersz(lewa, {LblTypAutoDokPrzeceny, CbTypAutoDokPrzeceny});
    LblStanyTowNaPrzecenach =
        etykieta("LblStanyTowNaPrzecenach", T(u"LblStanyCaption"_s, u"Na przecenach stany towaru:"_s));
    CbStanyTowNaPrzecenach =
        combo("CbStanyTowNaPrzecenach",
              {T(u"CbStanyItems"_s, u"nieujemne (zerowanie stanów ujemnych)"_s),
               T(u"CbStanyItems_00001"_s, u"tylko dodatnie"_s), T(u"CbStanyItems_00002"_s, u"wszystkie"_s)});
    wiersz(lewa, {LblStanyTowNaPrzecenach, CbStanyTowNaPrzecenach});
    CbTypAutoDokPrzeceny->setCurrentIndex(fgm::Parametr(Zmiana.Wykazy, 116));
    CbStanyTowNaPrzecenach->setCurrentIndex(fgm::Parametr(Zmiana.Wykazy, 126));
    CbTypAutoDokPrzeceny->setEnabled(false);
    CbStanyTowNaPrzecenach->setEnabled(false);

    sekcja(Hurt, Zmiana.Hurt,
           {"LblCenyHurt", "LblNowyRabat1", "LblNowyRabat2", "MEdNowyRabat", "CbWpisacRabat",
            "CbWpisacCeneHurtAsort", "CbWpisacCeneHurt", "CbDociagnacCeneHurt", "CbAutWydrukEtykietCHurt",
            "LblMarginesHurt1", "MEdMarginesHurt", "LblMarginesHurt2",
            T(u"LblCenyHCaption"_s, u"CENY HURTOWE"_s),
            odZak ? T(u"LblNowyRCaption_00001"_s, u"Marża hurtowa:"_s)
                  : T(u"LblNowyRCaption_00002"_s, u"Rabat hurtowy:"_s),
            odZak ? T(u"CbWpisacCaption_00003"_s, u"Wpisać do karty towaru jako domyślną marżę hurtową"_s)
                  : T(u"CbWpisacCaption_00007"_s, u"Wpisać ten rabat do karty towaru jako rabat domyślny"_s),
            odZak ? u"Obliczyć nową cenę hurtową wg ceny ewidencyjnej i podanej marży w asortymencie"_s
                  : u"Obliczyć nową cenę hurtową wg ceny detalicznej i podanego rabatu w asortymencie"_s,
            odZak ? T(u"CbWpisacCaption_00004"_s,
                      u"Obliczyć nową cenę hurtową wg ceny ewidencyjnej i podanej tutaj marży"_s)
                  : T(u"CbWpisacCaption_00008"_s,
                      u"Obliczyć nową cenę hurtową wg ceny detalicznej i podanego tutaj rabatu"_s),
            T(u"CbDociagCaption_00001"_s, u"Dociągnąć cenę hurtową do najbliższej końcówki marżownika"_s),
            T(u"LblMargiCaption_00001"_s, u"Nie modyfikować ceny hurtowej o mniej niż"_s)});
    sekcja(Noc, Zmiana.Noc,
           {"LblCenyNoc", "LblNowyNarzut1", "LblNowyNarzut2", "MEdNowyNarzut", "CbWpisacNarzut",
            "CbWpisacCeneNocAsort", "CbWpisacCeneNoc", "CbDociagnacCeneNoc", "CbAutWydrukEtykietCNocne",
            "LblMarginesNoc1", "MEdMarginesNoc", "LblMarginesNoc2", T(u"LblCenyNCaption"_s, u"CENY NOCNE"_s),
            odZak ? T(u"LblNowyNCaption_00001"_s, u"Marża nocna:"_s)
                  : T(u"LblNowyNCaption_00002"_s, u"Narzut nocny:"_s),
            odZak
                ? T(u"CbWpisacCaption_00005"_s, u"Wpisać do karty towaru jako domyślną marżę nocną"_s)
                : T(u"CbWpisacCaption_00009"_s, u"Wpisać ten narzut do karty towaru jako narzut domyślny"_s),
            odZak ? u"Obliczyć nową cenę nocną wg ceny ewidencyjnej i podanej marży w asortymencie"_s
                  : u"Obliczyć nową cenę nocną wg ceny detalicznej i podanego narzutu w asortymencie"_s,
            odZak ? T(u"CbWpisacCaption_00006"_s,
                      u"Obliczyć nową cenę nocną wg ceny ewidencyjnej i podanej tutaj marży"_s)
                  : T(u"CbWpisacCaption_00010"_s,
                      u"Obliczyć nową cenę nocną wg ceny detalicznej i podanego tutaj narzutu"_s),
            T(u"CbDociagCaption_00002"_s, u"Dociągnąć cenę nocną do najbliższej końcówki marżownika"_s),
            T(u"LblMargiCaption_00002"_s, u"Nie modyfikować ceny nocnej o mniej niż"_s)});

    LblCenyDod = naglowek(lewa, "LblCenyDod", T(u"LblCenyDodCaption"_s, u"CENY DODATKOWE"_s));
    CbZmianaCenyDod =
        combo("CbZmianaCenyDod", {T(u"CbZmianaItems"_s, u"nie zmieniać ceny dodatkowej"_s),
                                  T(u"CbZmianaItems_00001"_s, u"dotychczasową cenę detaliczną"_s),
                                  T(u"CbZmianaItems_00002"_s, u"dotychczasową cenę hurtową"_s),
                                  T(u"CbZmianaItems_00003"_s, u"dotychczasową cenę nocną"_s),
                                  T(u"CbZmianaItems_00004"_s, u"nową cenę detaliczną"_s),
                                  T(u"CbZmianaItems_00005"_s, u"nową cenę hurtową"_s),
                                  T(u"CbZmianaItems_00006"_s, u"nową cenę nocną"_s)});
    wiersz(lewa, {etykieta("LblZmianaCenyDod", T(u"LblZmianaCaption"_s, u"Jako cenę dodatkową wpisać:"_s)),
                  CbZmianaCenyDod});
    lewa->addStretch();

    LblJakieZmiany =
        naglowek(prawa, "LblJakieZmiany", T(u"LblJakieCaption"_s, u"JAKIE DOZWOLONE ZMIANY CEN TOWARU"_s));
    CbJakieZmiany = combo("CbJakieZmiany", {T(u"CbJakieItems"_s, u"pozostawić dotychczasowe wartości"_s),
                                            T(u"CbJakieItems_00001"_s, u"wpisać 'cena zamknięta'"_s),
                                            T(u"CbJakieItems_00002"_s, u"wpisać 'cena otwarta'"_s),
                                            T(u"CbJakieItems_00003"_s, u"wpisać 'rabat tylko z karty'"_s)});
    wiersz(prawa,
           {etykieta("LblJakieZmianyNowe", T(u"LblJakieCaption_00001"_s, u"Dla zaznaczonych towarów:"_s)),
            CbJakieZmiany});
    LblMinCenDlaKASIX =
        naglowek(prawa, "LblMinCenDlaKASIX", T(u"LblMinCeCaption"_s, u"MINIMALNA CENA DLA Kasix"_s));
    auto* minimum = new QWidget(PodajObszar());
    auto* ukladMin = new QVBoxLayout(minimum);
    ukladMin->setContentsMargins(0, 0, 0, 0);
    ukladMin->setSpacing(2);
    const auto radio = [&](const char* nazwa, const QString& tekst) {
        auto* r = Nazwany(new QRadioButton(tekst, minimum), nazwa);
        PowiazZmiane(r);
        return r;
    };
    RbMinCenaBezZmian = radio("RbMinCenaBezZmian", T(u"RbMinCeCaption"_s, u"Bez zmian"_s));
    RbMinCenaSpUsun =
        radio("RbMinCenaSpUsun", T(u"RbMinCeCaption_00001"_s, u"Usuń ustawienie ceny minimalnej"_s));
    RbMinCenaWartosc = radio("RbMinCenaWartosc", T(u"RbMinCeCaption_00002"_s, u"Ustaw cenę minimalną:"_s));
    RbMinCenaSugerowana =
        radio("RbMinCenaSugerowana",
              T(u"RbMinCeCaption_00003"_s, u"Ustaw cenę minimalną sugerowaną* przez Qorvana"_s));
    MEdCenaMinKASIX = new TMEditor(minimum, u"MEdCenaMinKASIX"_s);
    MEdCenaMinKASIX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MEdCenaMinKASIX->setFixedWidth(70);
    fgm::Kolor(MEdCenaMinKASIX, QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    PowiazEdytor(MEdCenaMinKASIX);
    LblMinCenaNetBrt =
        Nazwany(new QLabel(Zmiana.CenyBrutto ? T(u"TFmQORGrLblMinCeCaption"_s, u"brutto"_s)
                                             : T(u"TFmQORGrLblMinCeCaption_00001"_s, u"netto"_s),
                           minimum),
                "LblMinCenaNetBrt");
    ukladMin->addWidget(RbMinCenaBezZmian);
    ukladMin->addWidget(RbMinCenaSpUsun);
    auto* wartosc = new QHBoxLayout;
    wartosc->addWidget(RbMinCenaWartosc);
    wartosc->addWidget(MEdCenaMinKASIX);
    wartosc->addWidget(LblMinCenaNetBrt);
    wartosc->addStretch();
    ukladMin->addLayout(wartosc);
    ukladMin->addWidget(RbMinCenaSugerowana);
    for (
        const auto& [nazwa, id, tekst] :
        {std::tuple{
             "LblMinCenaSug1", u"LblMinCeCaption_00001"_s,
             u"* sugerowana cena minimalna jest liczona jako najwyższa z cen magazynowych i ewidencyjnych"_s},
         std::tuple{"LblMinCenaSug2", u"LblMinCeCaption_00002"_s, u" plus marża"_s}}) {
        auto* l = Nazwany(new QLabel(T(id, tekst), minimum), nazwa);
        l->setWordWrap(true);
        ukladMin->addWidget(l);
    }
    prawa->addWidget(minimum);
    prawa->addStretch();

    StatBar->AddButton(u"OK"_s,
                       T(u"StatBarButtons1Text_00005"_s, u"Wykonaj zmiany na zaznaczonych towarach"_s),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, T(u"StatBarButtons1Text_00006"_s, u"Rezygnacja"_s),
                       QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fgm::Sekcja, PrzyciskiPol());
    UstawRamkeStala();
}

TFmQORGrupoweNarzucanieMarzy::TSekcja* TFmQORGrupoweNarzucanieMarzy::SekcjaEdytora(QWidget* kontrolka)
{
    for (TSekcja* s : Sekcje())
        if (kontrolka == s->Wartosc || kontrolka == s->MEdMargines)
            return s;
    return nullptr;
}

TQORModyfikatorBase& TFmQORGrupoweNarzucanieMarzy::Modyfikator(const TSekcja& s)
{
    if (&s == &Det)
        return Zmiana.MarzaDet;
    if (&s == &Hurt)
        return Zmiana.CenySpOdCenyZak ? static_cast<TQORModyfikatorBase&>(Zmiana.MarzaHurt)
                                      : Zmiana.RabatHurt;
    return Zmiana.CenySpOdCenyZak ? static_cast<TQORModyfikatorBase&>(Zmiana.MarzaNoc) : Zmiana.NarzutNoc;
}

void TFmQORGrupoweNarzucanieMarzy::WczytajWlasneUstawienia(QSettings& rejestr, const QString& klucz)
{
    rejestr.beginGroup(klucz + u"/"_s + Ustawienia::CzescKlucza(Zmiana.Wykazy.Baza->GetNazwaBazy()));
    Zmiana.WczytajUstawienia(rejestr);
    rejestr.endGroup();
}

void TFmQORGrupoweNarzucanieMarzy::ZapiszWlasneUstawienia(QSettings& rejestr, const QString& klucz)
{
    if (PodajWynikModalny() != 1)
        return;
    rejestr.beginGroup(klucz + u"/"_s + Ustawienia::CzescKlucza(Zmiana.Wykazy.Baza->GetNazwaBazy()));
    rejestr.remove(QString());
    Zmiana.ZapiszUstawienia(rejestr);
    rejestr.endGroup();
}

void TFmQORGrupoweNarzucanieMarzy::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                       bool doWyswietlenia)
{
    if (TSekcja* s = SekcjaEdytora(kontrolka)) {
        if (kontrolka == s->MEdMargines)
            tekst = s->Opcje->Margines.Formatuj();
        else
            tekst = doWyswietlenia ? Modyfikator(*s).FormatujDwaMiejsca() : Modyfikator(*s).Formatuj();
    } else if (kontrolka == MEdCenaMinKASIX) {
        tekst = FormatujCene(false, Zmiana.MinCenaSpKASIX);
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORGrupoweNarzucanieMarzy::AkceptujKontrolke(QWidget* kontrolka)
{
    const auto zmieniony = [&](TMEditor* e) {
        QString edycja, wyswietlany;
        PodajTekstKontrolki(edycja, e, false);
        PodajTekstKontrolki(wyswietlany, e, true);
        return e->text() != edycja && e->text() != wyswietlany;
    };
    if (TSekcja* s = SekcjaEdytora(kontrolka)) {
        auto* e = static_cast<TMEditor*>(kontrolka);
        TQORModyfikatorBase& m = kontrolka == s->MEdMargines ? s->Opcje->Margines : Modyfikator(*s);
        if (zmieniony(e)) {
            if (e->text().trimmed().isEmpty())
                m.UstawWartosc(Currency());
            else
                m.UstawZTekstu(e->text());
        }
        if (!AkceptacjaWszystkich)
            e->Odswiez();
    } else if (kontrolka == MEdCenaMinKASIX) {
        if (zmieniony(MEdCenaMinKASIX)) {
            const QString t = MEdCenaMinKASIX->text().trimmed();
            const Currency cena = t.isEmpty() ? Currency() : ZamienTekstNaCene(t);
            Zmiana.MinCenaSpKASIX = std::max(cena, Currency::FromRaw(100));
        }
        if (!AkceptacjaWszystkich)
            MEdCenaMinKASIX->Odswiez();
    } else if (auto* c = qobject_cast<QCheckBox*>(kontrolka)) {
        for (TSekcja* s : Sekcje()) {
            TQORGrupoweNarzucanieMarzy::TSekcja& o = *s->Opcje;
            const bool v = c->isChecked();
            if (c == s->Wpisac) {
                o.Wpisac = v;
            } else if (c == s->WpisacCene) {
                o.WpisacCene = v;
                if (v)
                    o.WpisacCeneAsort = false;
            } else if (c == s->WpisacCeneAsort) {
                o.WpisacCeneAsort = v;
                if (v)
                    o.WpisacCene = false;
            } else if (c == s->Dociagnac) {
                o.Dociagnac = v;
            } else if (c == s->Drukuj) {
                o.Drukowac = v;
            } else {
                continue;
            }
            if (c == s->WpisacCene || c == s->WpisacCeneAsort)
                UstawWykluczenia();
            UstawWydrukEtykiet();
        }
    } else if (kontrolka == CbZmianaCenyDod) {
        Zmiana.OpcjaCenyDod = std::max(0, CbZmianaCenyDod->currentIndex());
    } else if (kontrolka == CbJakieZmiany) {
        Zmiana.OpcjaCenyOtwartej = std::max(0, CbJakieZmiany->currentIndex());
    } else if (auto* r = qobject_cast<QRadioButton*>(kontrolka); r && r->isChecked()) {
        const QRadioButton* opcje[] = {RbMinCenaBezZmian, RbMinCenaSpUsun, RbMinCenaWartosc,
                                       RbMinCenaSugerowana};
        for (int i = 0; i < 4; ++i)
            if (r == opcje[i])
                Zmiana.OpcjaMinCenySpKASIX = i;
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupoweNarzucanieMarzy::UstawWykluczenia()
{
    for (TSekcja* s : Sekcje()) {
        const TQORGrupoweNarzucanieMarzy::TSekcja& o = *s->Opcje;
        s->WpisacCene->setEnabled(!o.WpisacCeneAsort);
        s->WpisacCene->setChecked(o.WpisacCene);
        s->WpisacCeneAsort->setEnabled(!o.WpisacCene);
        s->WpisacCeneAsort->setChecked(o.WpisacCeneAsort);
        s->Wartosc->setEnabled(!o.WpisacCeneAsort);
    }
}

void TFmQORGrupoweNarzucanieMarzy::UstawWydrukEtykiet()
{
    for (TSekcja* s : Sekcje()) {
        TQORGrupoweNarzucanieMarzy::TSekcja& o = *s->Opcje;
        if (!o.CzyZmianaCeny())
            o.Drukowac = false;
        s->Drukuj->setEnabled(o.CzyZmianaCeny());
        s->Drukuj->setChecked(o.Drukowac);
    }
}

void TFmQORGrupoweNarzucanieMarzy::DostosujKontrolke(QWidget* kontrolka)
{
    if (SekcjaEdytora(kontrolka)) {
        static_cast<TMEditor*>(kontrolka)->Odswiez();
    } else if (kontrolka == MEdCenaMinKASIX) {
        MEdCenaMinKASIX->Odswiez();
    } else if (auto* c = qobject_cast<QCheckBox*>(kontrolka)) {
        for (TSekcja* s : Sekcje())
            if (c == s->Wpisac)
                c->setChecked(s->Opcje->Wpisac);
            else if (c == s->Dociagnac)
                c->setChecked(s->Opcje->Dociagnac);
        UstawWykluczenia();
        UstawWydrukEtykiet();
    } else if (kontrolka == CbZmianaCenyDod) {
        CbZmianaCenyDod->setCurrentIndex(Zmiana.OpcjaCenyDod);
    } else if (kontrolka == CbJakieZmiany) {
        CbJakieZmiany->setCurrentIndex(Zmiana.OpcjaCenyOtwartej);
    } else if (qobject_cast<QRadioButton*>(kontrolka)) {
        const int i = std::clamp(Zmiana.OpcjaMinCenySpKASIX, 0, 3);
        QRadioButton* opcje[] = {RbMinCenaBezZmian, RbMinCenaSpUsun, RbMinCenaWartosc, RbMinCenaSugerowana};
        opcje[i]->setChecked(true);
    }
    OdswiezWyglad();
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupoweNarzucanieMarzy::OdswiezWyglad()
{
    const QColor szary = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    const auto naglowek = [&](QLabel* l, bool aktywny) {
        fgm::Kolor(l, QPalette::WindowText, aktywny ? fgm::KolorNaglowka : szary);
    };
    for (TSekcja* s : Sekcje()) {
        const TQORGrupoweNarzucanieMarzy::TSekcja& o = *s->Opcje;
        naglowek(s->Naglowek, o.CzyCosDoZrobienia());
        for (QWidget* w : s->Margines)
            w->setEnabled(o.CzyZmianaCeny());
        s->Wartosc->setEnabled(!o.WpisacCeneAsort);
    }
    naglowek(LblCenyDod, Zmiana.OpcjaCenyDod != 0);
    naglowek(LblJakieZmiany, Zmiana.OpcjaCenyOtwartej != 0);
    naglowek(LblMinCenDlaKASIX, Zmiana.OpcjaMinCenySpKASIX != 0);
    for (QLabel* l : {LblPrzeceny, LblTypAutoDokPrzeceny, LblStanyTowNaPrzecenach})
        l->setEnabled(Zmiana.Det.CzyZmianaCeny());
    MEdCenaMinKASIX->setEnabled(Zmiana.OpcjaMinCenySpKASIX == 2);
}

void TFmQORGrupoweNarzucanieMarzy::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    bar->ButtonByName(u"OK"_s).SetEnabled(Zmiana.CzyCosDoZrobienia());
    OdswiezWyglad();
}

bool TFmQORGrupoweNarzucanieMarzy::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                  bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        AkceptujWszystkieKontrolki();
        bool zmiany = false;
        const QString tekst = Zmiana.PodajPodsumowanie(zmiany);
        if (!zmiany)
            return false;
        // Yes and No, the question icon, No the default.
        if (TxTools::MsgBox(tekst,
                            fgm::T(u"ifTxToolsMsgBoxstrc_str"_s, u"Grupowe narzucanie warunków sprzedaży"_s),
                            4 + 32 + 256) != 6)
            return false;
        // A refused or failed password raises here: the window shows it and stays open.
        TDmQORListaTowarow::WeryfikujHasloSerwisowe(*Zmiana.Wykazy.Baza);
        UstawWynikModalny(1);
        return true;
    }
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORGrupoweNarzucanieMarzy::Pokaz(TQORGrupoweNarzucanieMarzy& zmiana)
{
    TFmQORGrupoweNarzucanieMarzy okno(nullptr, zmiana);
    okno.WczytajUstawienia(fgm::Klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(fgm::Klucz);
    return ok;
}

void TFmQORGrupoweNarzucanieMarzy::Zarejestruj()
{
    TQORGrupoweNarzucanieMarzy::UstawOkno(&TFmQORGrupoweNarzucanieMarzy::Pokaz);
}
