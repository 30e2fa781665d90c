/*
 * Gives a user a starting pair of panels or copies the active panels of one user to another.
 * Copying goes panel by panel, because the parameters of each copy need the id the database gave
 * to the new panel row.
 */
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "users/DmQORUzytkownik.h"

#include <QList>
#include <mutex>

using namespace Qt::StringLiterals;

void TDmQORUzytkownik::DodajDomyslnePanele(int uzId)
{
    // Both default panels go through this one text and differ only in the parameters. Running the
    // method twice adds them twice, as nothing here looks for existing ones.
    const QString sql =
        u"insert into Panel (Aktywny, Rodzaj, UzId, Nazwa, T, L, H, W, Zmiana, TypAplikacji) \r\n"
        " values(1, :Rodzaj, :UzId, :Nazwa, :T, :L, :H, :W, getdate(), 3 )"_s;
    TQORBazaDanych& baza = *PodajBazeDanych();
    baza.ExecSQLWKolejce(sql, {{u"Rodzaj"_s, 5},
                               {u"UzId"_s, uzId},
                               {u"Nazwa"_s, u"Aktualności"_s},
                               {u"T"_s, 1},
                               {u"L"_s, 1},
                               {u"H"_s, 217},
                               {u"W"_s, 779}});
    baza.ExecSQLWKolejce(sql, {{u"Rodzaj"_s, 7},
                               {u"UzId"_s, uzId},
                               {u"Nazwa"_s, u"Sklep internetowy Shoper"_s},
                               {u"T"_s, 1},
                               {u"L"_s, 782},
                               {u"H"_s, 350},
                               {u"W"_s, 425}});
}

void TDmQORUzytkownik::KopiujPanele(int zUzId, int doUzId)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // The ids are gathered and the query closed before inserting, so fresh copies cannot turn up
    // among the panels still to be read.
    QList<int> panele;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select PanelId from Panel where Aktywny <> 0 and %1 = :UzId order by PanelId"_s.arg(
            KolumnaId()));
        q.ParamByName(u"UzId"_s).SetAsInteger(zUzId);
        for (q.Open(); !q.GetEof(); q.Next())
            panele.append(q.FieldByName(u"PanelId"_s).GetAsInteger());
    }
    for (int panel : panele) {
        // Held over both the insert and PobierzAutoId, so that another thread using this lock
        // cannot insert in between and have its id picked up here.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into Panel (Aktywny, Rodzaj, %1, Nazwa, T, L, H, W, Zmiana) \r\n"
                     " select P.Aktywny, P.Rodzaj, :UzId, P.Nazwa, P.T, P.L, P.H, P.W, getdate() \r\n"
                     " from Panel P where P.PanelId = :Panel"_s.arg(KolumnaId()),
                     {{u"UzId"_s, doUzId}, {u"Panel"_s, panel}});
        const int nowy = baza.PobierzAutoId();
        // A panel without parameters selects no rows, so nothing is inserted for it.
        baza.ExecSQLWKolejce(u"insert into PanelParam (PanelId, ParNazwa, ParWartosc) \r\n"
                             " select :Nowy, PP.ParNazwa, PP.ParWartosc \r\n"
                             " from PanelParam PP where PP.PanelId = :Panel"_s,
                             {{u"Nowy"_s, nowy}, {u"Panel"_s, panel}});
    }
}
