/*
 * Checks the decoding of XML character references in a text, as a table of inputs run through
 * OdczytajTekstXml. References that are not recognised stay as they were written.
 */
#include "framework/TekstXml.h"

#include <gtest/gtest.h>

namespace TekstXmlTest
{

struct TPrzypadek {
    const char* Opis;
    const char* Tekst;
    // When true, "&#xD;" becomes a carriage return; when false it is left as it stands.
    bool ZamienCR;
    const char* Wynik;
};

TEST(TekstXml, OdczytajTekstXml)
{
    // Decoding is a single pass: "&amp;lt;" gives "&lt;", and the new ampersand is not read again
    // as the start of "&lt;".
    const TPrzypadek przypadki[] = {
        {"pusty", "", true, ""},
        {"bez ampersandu", "zwykly tekst <b>", true, "zwykly tekst <b>"},
        {"ampersand", "Jan&amp;Syn", false, "Jan&Syn"},
        {"wszystkie nazwane", "&lt;a href=&quot;x&quot; t=&apos;y&apos;&gt;", false, "<a href=\"x\" t='y'>"},
        {"numeryczne", "&#34;&#39;", false, "\"'"},
        {"podwojnie zakodowany", "&amp;amp;", false, "&amp;"},
        {"zamieniony nie czytany ponownie", "&amp;lt;", false, "&lt;"},
        {"CR z zamiana", " &#xD; ", true, " \r "},
        {"CR bez zamiany", " &#xD; ", false, " &#xD; "},
        {"inne odwolania zostaja", "&#xA;&nbsp;& x&", true, "&#xA;&nbsp;& x&"},
        {"wielkie litery zostaja", "&AMP;&LT;", true, "&AMP;&LT;"},
        {"urwane na koncu", "a&am", true, "a&am"},
        {"polskie litery", "Zażółć &amp; gęślą", false, "Zażółć & gęślą"},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(OdczytajTekstXml(QString::fromUtf8(p.Tekst), p.ZamienCR), QString::fromUtf8(p.Wynik))
            << p.Opis;
}

} // namespace TekstXmlTest
