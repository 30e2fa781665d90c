#include "goods/ui/FmQORFormularzTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "config/PolaReplikacjiTowarow.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ZapisaneDaneTowaru.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace zapis
{

int Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr ? p->GetAsInteger() : 0;
}

// Programs of the suite for which the card keeps price-change notes of stored goods.
bool CzyProgramZPrzecenami(TQORBazaDanych& baza)
{
    const int numer = baza.NumerProgramu();
    return numer == 3 || numer == 5 || numer == 13;
}

} // namespace zapis


void TFmQORFormularzTowaru::Odmow(const QString& tekst, const QString& tytul, QWidget* fokus)
{
    if (fokus != nullptr) {
        DostosujWszystkieKontrolki();
        PokazKontrolke(fokus);
    }
    TxTools::MsgBox(tekst, tytul, 48);
    throw EQORPrzerwanie();
}

bool TFmQORFormularzTowaru::Zapytaj(const QString& tekst, const QString& tytul, int flagi)
{
    return TxTools::MsgBox(tekst, tytul, flagi) == TxTools::idYes;
}

// --- the check before saving ---

void TFmQORFormularzTowaru::SprawdzPoprawnosc()
{
    TDmQORTowar& t = PodajTowar();
    TQORBazaDanych& baza = *t.PodajBazeDanych();
    const int typ = t.PodajTypTowaru();
    const int rodzaj = t.PodajSledzPartii();
    const QString uwaga = Tekst("dzPTxToolsMsgBoxstrc_str_00007", "Uwaga");

    if (t.PodajKatId() < 0 && zapis::Parametr(Wykazy, 90) != 0)
        Odmow(Tekst("TFmQORFoSprawdzPstr_00012", "Kategoria nie została wybrana, wybierz kategorię przed zapisem."),
              uwaga);
    SprawdzKodyCentrali();
    SprawdzAkcyze();

    if (t.CzyNowy()) {
        const QString blokady = t.PodajSpecjalneBlokadyWSklepie();
        if (typ == 0 && rodzaj == 1) {
            if (!CzyWolnoBezZnacznikaNWPR(Wykazy, blokady))
                Odmow(Tekst("TxToolsMsgBox", "Brak uprawnień na zakładanie kartotek \"prasa\""),
                      Tekst("TxToolsMsgBox_00001", "Brak uprawnień"), K("CbTypTowaru"));
        } else if (!CzyWolnoBezZnacznikaNWTW(Wykazy, blokady)) {
            Odmow(Tekst("TxToolsMsgBox_00002", "Brak uprawnień na zakładanie innych kartotek niż \"prasa\""),
                  Tekst("TxToolsMsgBox_00003", "Brak uprawnień"), K("CbTypTowaru"));
        }
    }

    if (CzyCentralaZarzadzaTowarami) {
        t.UstawCeneHurt(t.PodajCeneDet());
        t.UstawCeneNoc(t.PodajCeneDet());
        t.UstawCeneDod(t.PodajCeneDet());
    }

    // The row written holds the prices in force now; the regular ones go to the old-price notes.
    CzyZapisacStareCeny = false;
    CzyZapisacStaraCeneZak = false;
    if (CzyCenyZamienione) {
        OddajCenyPromocyjne();
        CzyZapisacStareCeny = CzyCenyPromocyjne;
        CzyZapisacStaraCeneZak = CzyCenaZakPromocyjna;
    }

    if ((typ == 0 || typ == 1) && t.PodajCeneEw() <= Currency() && CzyWymuszacCeneZak &&
        !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bCenaEwStawka)) {
        PokazKontrolke(K("MEdCenaEw"));
        throw EQORWDError(2858, nullptr, QString());
    }
    const bool prawo13 = baza.GetUprawnienia().Contains(13) || t.CzyNowy();
    if (typ == 0 && t.PodajMarze() <= Currency() && CzyWymuszacMarze && prawo13 && !CzyCentralaZarzadzaTowarami &&
        CzyMoznaZmieniacPole(23)) {
        PokazKontrolke(K("MEdMarza"));
        throw EQORWDError(2859, nullptr, QString());
    }
    if (t.PodajCKU().trimmed().isEmpty() && zapis::Parametr(Wykazy, 452) == 0) {
        TxTools::MsgBox(Tekst("str_00004", "W centrali jest włączona blokada zapisu towarów bez CKU."),
                        Tekst("cpt", "Nie wpisano CKU"), 48);
        DostosujWszystkieKontrolki();
        PokazKontrolke(K("EdCKU"));
        throw EQORPrzerwanie();
    }
    if (!t.CzyNowy() && typ == 0 && rodzaj == 5 && !t.PodajCKU().trimmed().isEmpty() &&
        TUslugiKartyTowaru::Biezace().Zapis->CzySkladnikiZestawuBezCKU(t))
        Odmow(Tekst("TFmQORFoSprawdzPstr", "W składnikach zestawu znajdują się towary bez CKU.\nPrzed zapisaniem "
                                           "należy poprawić składniki zestawu."),
              Tekst("dzPTxToolsMsgBoxstrc_str", "Uwaga"));

    const int stawka = t.PodajStawke();
    auto odmowaPytania = [this](const char* fokus) {
        DostosujWszystkieKontrolki();
        PokazKontrolke(K(fokus));
        throw EQORPrzerwanie();
    };
    if (typ == 1 && stawka != -1 && CzyMoznaZmieniacPole(0) && Reguly().CzyMoznaZmieniacStawke() &&
        !(CzyWyslanyNaKasy && CzyBlokadaStawki) &&
        !Zapytaj(Tekst("str_00005", "Dla opakowania zwrotnego wybrano inną stawkę niż ZW.\r\nCzy mimo to zapisać?"),
                 Tekst("cpt_00001", "Opakowania powinny mieć stawkę ZW"), 36))
        odmowaPytania("CbStawka");
    if (!t.CzyNowy() && stawka != StawkaPrzyOtwarciu) {
        static const char* const czesci[][2] = {
            {"str_00008", "Jeśli wcześniejsza stawka nie była wpisana omyłkowo, towar\r\n"},
            {"str_00009", "występował już ze starą stawką na dokumentach, a zmiana stawki\r\n"},
            {"str_00010", "od pewnej daty jest wymuszona przez zmienione przepisy,\r\n"},
            {"str_00011", "to raczej powinno się użyć operacji grupowej zmiany stawki VAT.\r\n"},
            {"str_00012", "Dzięki temu zmiana stawki towaru zostanie zarejestrowana\r\n"},
            {"str_00013", "w dokumencie Zmiany Stawki VAT, bilansując w raportach wartość\r\n"},
            {"str_00014", "magazynu i ułatwiając użycie towaru z poprzednią stawką\r\n"},
            {"str_00015", "podczas poprawiania starych dokumentów.\r\n\r\n"},
            {"str_00016", "Modyfikacja stawki VAT tutaj, w karcie towaru, oznacza że jest to\r\n"},
            {"str_00017", "zwykła poprawka i nie ma potrzeby dokumentowania tej operacji\r\n"},
            {"str_00018", "za pomocą dokumentu Zmiany Stawek VAT.\r\n"},
            {"str_00019", "Czy na pewno zapisać teraz dane towaru, w tym zmienioną stawkę ?\r\n"}};
        QString tekst = Tekst("str_00006", "Zmiana stawki z ") + FormatujStawkeVat(StawkaPrzyOtwarciu, true) +
                        Tekst("str_00007", " na ") + FormatujStawkeVat(stawka, true) + u".\r\n\r\n"_s;
        for (const auto& c : czesci)
            tekst += Tekst(c[0], c[1]);
        if (!Zapytaj(tekst, Tekst("ifTxToolsMsgBoxstrc_str", "Zmiana stawki VAT"), 308))
            odmowaPytania("CbStawka");
    }
    if (stawka == -1 && t.PodajIndeks2().trimmed().isEmpty() &&
        !Zapytaj(Tekst("str_00020", "Nie wypełniono pola 'PKWiU' a towar ma stawkę ZW.\r\nCzy mimo to zapisać?"),
                 Tekst("cpt_00002", "Brak PKWiU przy stawce ZW"), 36))
        odmowaPytania("EdIndeks2");
    if (NrOpisuKompletu >= 1 && NrOpisuKompletu <= 4) {
        const QString nazwa = t.PodajOpis(NrOpisuKompletu);
        if (!nazwa.trimmed().isEmpty() && !TUslugiKartyTowaru::Biezace().Zapis->CzyIstniejeKomplet(Wykazy, nazwa)) {
            const QByteArray id = "str_0002" + QByteArray::number(NrOpisuKompletu);
            const QByteArray tytulId = "ifTxToolsMsgBoxstrc_str_0000" + QByteArray::number(NrOpisuKompletu);
            const QString domyslny = u"W polu Opis %1 jest tekst nie odpowiadający nazwie żadnego z zapisanych w "
                                     u"bazie kompletów.\r\nCzy mimo to zapisać towar?"_s.arg(NrOpisuKompletu);
            if (!Zapytaj(Tekst(id.constData(), domyslny.toUtf8().constData()),
                         Tekst(tytulId.constData(), "Zła nazwa kompletu"), 292))
                odmowaPytania(QByteArray("EdOpis" + QByteArray::number(NrOpisuKompletu)).constData());
        }
    }
    bool unikalne = true;
    t.SprawdzUnikalnoscParametrow(unikalne);
    if (!unikalne)
        Odmow(Tekst("TFmQORFoSprawdzPstr_00007", "Wartości parametrów towaru nie są unikalne w ramach artykułu.\r\n") +
                  Tekst("TFmQORFoSprawdzPstr_00008", "Towar nie może zostać przypisany do artykułu."),
              Tekst("dzPTxToolsMsgBoxstrc_str_00008", "Unikalność wartości parametrów"));

    CzyZamrozicPrzecene = CzyZmianaCenyDet = CzyZmianaCenyHurt = CzyZmianaCenyNoc = CzyZmianaCenyDod = false;
    ZapisanaCenaDet = ZapisanaCenaHurt = ZapisanaCenaNoc = ZapisanaCenaDod = Currency();
    WzorzecDoZmianyNazwy = -1;
    if (!t.CzyNowy()) {
        if (!zapis::CzyProgramZPrzecenami(baza))
            return;
        SprawdzZmianyCen();
    }

    if (t.PodajStanWeryfikacji() == 1) {
        if (!Zapytaj(u"Towar pochodzi z Dalvora i jest oznaczony jako niezweryfikowany.\n"
                     u"Po zapisaniu zmian oznaczenie to będzie usunięte.\n"
                     u"Czy uzupełniono wszystkie brakujące dane i można kontynuować zapis towaru?"_s,
                     u"Towar niezweryfikowany z Dalvora"_s, 36))
            throw EQORPrzerwanie();
        t.OznaczZweryfikowany();
    }
    if (t.CzyZywnosc() && t.PodajWage() == 0) {
        const QString jm = t.PodajNazweJednostki();
        bool wagowa = false;
        for (const QString& n : {u"kg"_s, u"gram"_s, u"tona"_s, u"dag"_s})
            wagowa = wagowa || jm.compare(n, Qt::CaseInsensitive) == 0;
        if (!wagowa)
            Odmow(u"Towar ma włączoną flagę \"Żywność\" a nie ma informacji o wadze towaru.\n"
                  u"Należy uzupełnić pole \"Waga netto\" lub wybrać jedną z jednostek: tona, kg, dag, gram."_s,
                  u"Brak informacji o wadze żywności"_s);
    }
}

void TFmQORFormularzTowaru::SprawdzKodyCentrali()
{
    TDmQORTowar& t = PodajTowar();
    const bool ean = t.CzyWolnoDodawacKodyEAN();
    const bool wazone = t.CzyWolnoDodawacKodyWazone();
    const bool inne = t.CzyWolnoDodawacKodyInne();
    if (ean && wazone && inne)
        return;
    auto sprawdz = [&](const QString& kod, bool glowny) {
        bool uzywany = false;
        const int rodzaj = KodyWazone().PodajRodzajKodu(kod, &uzywany);
        if (uzywany)
            return;
        const QString kto = glowny ? u"Kod główny"_s : u"Kod dodatkowy"_s;
        const char* const ids[2][3] = {{"TFmQORFoSprawdzPstr_00001", "TFmQORFoSprawdzPstr_00002", "TFmQORFoSprawdzPstr_00003"},
                                       {"TFmQORFoSprawdzPstr_00004", "TFmQORFoSprawdzPstr_00005", "TFmQORFoSprawdzPstr_00006"}};
        const auto& id = ids[glowny ? 0 : 1];
        // Each box has a caption of its own in the translations.
        const char* const tytuly[2][3] = {
            {"dzPTxToolsMsgBoxstrc_str_00001", "dzPTxToolsMsgBoxstrc_str_00002", "dzPTxToolsMsgBoxstrc_str_00003"},
            {"dzPTxToolsMsgBoxstrc_str_00004", "dzPTxToolsMsgBoxstrc_str_00005", "dzPTxToolsMsgBoxstrc_str_00006"}};
        const auto tytul = [&](int i) { return Tekst(tytuly[glowny ? 0 : 1][i], "Centralna blokada dodawania kodów"); };
        const QString zakaz = u".\r\nNie wolno dodawać takich kodów!"_s;
        if (rodzaj == TDmQORListaKodowWazonych::RodzajEAN && !ean)
            Odmow(Tekst(id[0], (kto + u" jest kodem EAN"_s + zakaz).toUtf8().constData()), tytul(0));
        else if (rodzaj == TDmQORListaKodowWazonych::RodzajWazony && !wazone)
            Odmow(Tekst(id[1], (kto + u" jest ważony"_s + zakaz).toUtf8().constData()), tytul(1));
        else if ((rodzaj == TDmQORListaKodowWazonych::RodzajWlasny || rodzaj == TDmQORListaKodowWazonych::RodzajInny) &&
                 !inne)
            Odmow(Tekst(id[2], (kto + u" jest kodem własnym lub krótkim"_s + zakaz).toUtf8().constData()), tytul(2));
    };
    sprawdz(t.PodajKod(), true);
    const int typ = t.PodajTypTowaru();
    if (typ == 0 || typ == 3)
        for (int i = 0; i < t.PodajLiczbeKodowDod(); ++i)
            sprawdz(t.PodajKodDod(i), false);
}

void TFmQORFormularzTowaru::SprawdzAkcyze()
{
    TDmQORTowar& t = PodajTowar();
    const int akcyzowy = t.PodajAkcyzowy();
    const QString tytulCN = Tekst("TxToolsMsgBoxstrc_str", "Niekompletne dane dla akcyzy");
    const QString tytulGrupy = Tekst("TxToolsMsgBoxstrc_str_00001", "Niekompletne dane dla akcyzy");
    for (int i = 0; i < akcyzowy; ++i) {
        TQORTowAkcyza* a = i < t.PodajLiczbeAkcyz() ? t.PodajAkcyze(i) : nullptr;
        if (i == 0 && CzyAkcyzaBezGrupy && akcyzowy == 1 && (a == nullptr || a->GrAkcId() < 0))
            continue;
        const QString zestaw = akcyzowy > 1 ? Tekst("str_00001", " dla któregoś ze składników zestawu") : QString();
        const QString cn = i == 0 ? t.PodajKodCN() : (a != nullptr ? a->PodajKodCN() : QString());
        if (cn.trimmed().isEmpty())
            Odmow(Tekst("str", "Nie wypełniono kodu CN") + zestaw, tytulCN);
        if (a == nullptr || a->GrAkcId() < 0)
            Odmow(Tekst("str_00002", "Nie wybrano grupy akcyzowej") +
                      (akcyzowy > 1 ? Tekst("str_00003", " dla któregoś ze składników zestawu") : QString()),
                  tytulGrupy);
    }
}

void TFmQORFormularzTowaru::SprawdzZmianyCen()
{
    TDmQORTowar& t = PodajTowar();
    TZapisaneDaneTowaru zapisane;
    if (!WczytajZapisaneDaneTowaru(*t.PodajBazeDanych(), t.PodajId(), zapisane))
        return;
    ZapisanaCenaDet = zapisane.Ceny[0];
    ZapisanaCenaHurt = zapisane.Ceny[1];
    ZapisanaCenaNoc = zapisane.Ceny[2];
    ZapisanaCenaDod = zapisane.Ceny[3];
    const int stawka = t.PodajStawke();
    auto rozne = [&](Currency biezaca, Currency zapisana) {
        return (CzyCenyBrutto ? PorownajCenyBrutto(stawka, biezaca, zapisana) : PorownajCeny(biezaca, zapisana)) != 0;
    };
    CzyZmianaCenyDet = rozne(t.PodajCeneDet(), ZapisanaCenaDet);
    CzyZmianaCenyHurt = rozne(t.PodajCeneHurt(), ZapisanaCenaHurt);
    CzyZmianaCenyNoc = rozne(t.PodajCeneNoc(), ZapisanaCenaNoc);
    CzyZmianaCenyDod = rozne(t.PodajCeneDod(), ZapisanaCenaDod);
    if (zapis::Parametr(Wykazy, 24) != 0)
        CzyZamrozicPrzecene = CzyZmianaCenyDet;

    // A recipe template named after the goods follows its new name, within the goods' own save.
    auto* edNazwa = K<QLineEdit>("EdNazwa");
    const QString nowa = edNazwa != nullptr ? edNazwa->text().trimmed() : t.PodajNazwe();
    if (zapisane.Nazwa.isEmpty() || nowa == zapisane.Nazwa)
        return;
    const TZapisKartyTowaru::TWzorzec wzorzec = TUslugiKartyTowaru::Biezace().Zapis->ZnajdzWzorzecAutomatyczny(Wykazy, t.PodajId());
    if (wzorzec.Id < 0 || wzorzec.ZCentrali || wzorzec.NazwaBezIlosci != zapisane.Nazwa)
        return;
    const QString tekst =
        Tekst("TFmQORFoSprawdzPstr_00013", "Edytowana nazwa towaru jest użyta we wzorcu receptury ") + wzorzec.Nazwa +
        Tekst("mQORFoSprawdzPstrnazwaWz_00001",
              "\". Czy chcesz zapisać te zmiany i zaktualizować też nazwę wzorca receptury?\n") +
        Tekst("TFmQORFoSprawdzPstr_00014", "Wybór:\n") +
        Tekst("TFmQORFoSprawdzPstr_00015", "TAK - zapis i aktualizacja\n") +
        Tekst("TFmQORFoSprawdzPstr_00016", "NIE - powrót do edycji towaru\n") +
        Tekst("TFmQORFoSprawdzPstr_00017",
              "Anuluj - zapis zmiany w towarze bez aktualizacji nazwy wzorca receptury\n");
    const int odpowiedz = TxTools::MsgBox(tekst, Tekst("PmrTxToolsMsgBoxstrc_str_00001", "Uwaga"), 51);
    if (odpowiedz == TxTools::idYes)
        WzorzecDoZmianyNazwy = wzorzec.Id;
    else if (odpowiedz != TxTools::idCancel)
        throw EQORPrzerwanie();
}

// --- work after saving ---

void TFmQORFormularzTowaru::PoZapisaniuElementu(bool bylNowy)
{
    TDmQORTowar& t = PodajTowar();
    TQORBazaDanych& baza = *t.PodajBazeDanych();
    if (WzorzecDoZmianyNazwy >= 0)
        TUslugiKartyTowaru::Biezace().Zapis->ZmienNazweWzorca(Wykazy, WzorzecDoZmianyNazwy, t.PodajNazwe());
    if (!bylNowy) {
        if (CzyZamrozicPrzecene)
            TUslugiKartyTowaru::Biezace().Zapis->ZapiszPrzeceneZKarty(Wykazy, t, ZapisanaCenaDet);
        if (CzyZapisacStareCeny)
            t.PodajStareCeny().Zapisz(Wykazy, t.PodajId(), false);
        if (CzyZapisacStaraCeneZak)
            t.PodajStaraCeneZak().Zapisz(Wykazy, t.PodajId(), false);
    }
    const bool przeceny = zapis::Parametr(Wykazy, 24) != 0 && zapis::CzyProgramZPrzecenami(baza);
    if (!CzyArtykuly || t.PodajArtId() < 0)
        return;
    const TQORWspolnePolaArtykulu pola = PodajWspolnePolaArtykulu(Wykazy);
    TQORReplPolaTow zBlokada;
    TQORReplPolaTow wszystkie;
    for (int g = 0; g < TUstawieniaEdycjiTowaru::LiczbaGrupPol; ++g) {
        zBlokada[g] = FUstawienia.PolaZCentraliPrzyBlokadzie[g];
        wszystkie[g] = FUstawienia.PolaZCentraliZCKU[g];
    }
    TDmQORWDBase::TModul<TDmQORTowar> inny;
    for (int id : PodajTowaryArtykulu(baza, t.PodajArtId())) {
        if (id < 0 || id == t.PodajId())
            continue;
        if (!inny)
            inny = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        inny->Wczytaj(id);
        auto cenaDet = [this, &inny] {
            const Currency netto = inny->PodajCeneDet();
            return (CzyCenyBrutto ? ObliczBrutto(inny->PodajStawke(), netto) : netto).Round(2);
        };
        const Currency nettoPrzed = inny->PodajCeneDet();
        const Currency przed = cenaDet();
        bool zmieniony = false;
        bool stareCeny = false;
        bool staraCenaZak = false;
        inny->KopiujPolaZTowaru(t, zmieniony, pola, zBlokada, wszystkie, stareCeny, staraCenaZak);
        const Currency po = cenaDet();
        if (zmieniony)
            inny->Zapisz();
        if (stareCeny)
            inny->PodajStareCeny().Zapisz(Wykazy, id, false);
        if (staraCenaZak)
            inny->PodajStaraCeneZak().Zapisz(Wykazy, id, false);
        if (przeceny && (przed - po).Round(2) != Currency())
            TUslugiKartyTowaru::Biezace().Zapis->ZapiszPrzeceneZKarty(Wykazy, *inny, nettoPrzed);
    }
}

void TFmQORFormularzTowaru::PoZapisaniu(bool bylNowy)
{
    TZapisKartyTowaru& uslugi = *TUslugiKartyTowaru::Biezace().Zapis;
    if (!uslugi.CzyDrukEtykiet(Wykazy))
        return;
    const int id = PodajTowar().PodajId();
    if (bylNowy)
        uslugi.DrukujEtykieteNowegoTowaru(Wykazy, id);
    else
        uslugi.DrukujEtykietePoZmianieCeny(Wykazy, id, CzyZmianaCenyDet, CzyZmianaCenyHurt, CzyZmianaCenyNoc,
                                           CzyZmianaCenyDod);
}
