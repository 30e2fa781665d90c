#!/usr/bin/env python3
"""Writes the sample input files of samples/: what a Polish shop would bring.

Run from anywhere: python3 samples/make_samples.py. Uses the standard library
only and a fixed seed, so the files come out the same every time and the demo
test can count on them. samples/README.md says what each file shows and which
records are meant to be refused.
"""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
rng = random.Random(70)

# The header captions of the own formats, in field-code order.
GOODS_CAPTIONS = ['Kod towaru', 'Nazwa towaru', 'Skrót (nazwa na kasach)', 'Typ towaru', 'Indeks1 (SWW)', 'Indeks2 (PKWiU)', 'Opis 1',
 'Opis 2', 'Opis 3', 'Opis 4', '*Notatki*', 'Ilość w opakowaniu zbiorczym', 'Ile kilogramów/litrów',
 'Termin ważności', 'Preferowany numer na kasie', 'Marża', 'Rabat hurtowy', 'Narzut nocny', 'Cena ewidencyjna',
 'Cena detaliczna', 'Cena hurtowa', 'Cena nocna', 'Cena dodatkowa', 'Jakie zmiany cen', 'Stawka VAT',
 'Nazwa asortymentu', 'Nazwa artykułu', 'Jednostka', '*Kody dodatkowe*', '*Kategoria i parametry*', '*Stany mag.*',
 '*Stany min.*', '*Stany maks.*', 'NIP producenta', '*NIP-y dostawców*', 'Zdjęcie', 'Kod na zamówieniach',
 'Dod. rabat na kasach', '*Numery drukarek*', '*Uwagi do dostaw*', 'Waga', 'Szerokość', 'Wysokość', 'Głębokość',
 'Składowanie', 'Ile na palecie', "Rabat 'z ręki' min.", "Rabat 'z ręki' maks.", 'Wysyłaj na urządzenia',
 'Ukryj na Kasix', 'Status do zamówień', 'SubSys kodu głównego', 'Przeznaczenie UE', 'Przeznaczenie Poza UE', 'KodCN',
 'Akcyzowy', '*Akcyza*', 'Cena przy sprzedaży', '*Atrybuty gastro*', 'Koszty transportu', 'Koszty przechowywania',
 'Koszty inne', 'Gramatura', 'Ilość głównego składnika kalkulacji', 'Magazyn składnika produkcji',
 'Narzut kwotowy kosztów produkcji', 'Narzut dla ilości', 'Narzut procentowy kosztów produkcji', 'Nowość od',
 'Nowość przez', 'Danie na wagę', 'Towar wyprzedażowy - przyjęcie do dnia', 'Sklep internetowy', '*Straty*',
 'Obsługa partii', 'Podlega odwrotnemu obciążeniu', 'Podlega MPP', 'Grupa GTU', 'Status towaru']

CONTRACTOR_CAPTIONS = ['Nazwa', 'NIP', 'Skrót', 'Ulica', 'Kod pocztowy', 'Poczta', 'Miasto', 'Województwo', 'Powiat', 'Gmina', 'Nr domu',
 'Nr lokalu', 'Telefon', 'Fax', 'Email', 'Nazwa banku', 'Konto', 'Dostawca', 'Odbiorca', 'Producent', 'Sklep',
 '*Rodzaj kontaktów*', 'Numer analityki', 'Kod kontrahenta', 'Zakład pracy chronionej', 'Na przelewie 1',
 'Na przelewie 2', 'Ceny zakupu na fakturach', 'Kwoty zakupu na fakturach', 'Metoda wprow. poz. dok. dostawy',
 'Przeliczać VAT w każdej stawce', 'Rabat u dostawcy', 'Forma płatności dost.', 'Termin płatności dost.',
 'Czas realizacji zamówienia', 'Rabat dla odbiorcy', 'Forma płatności odbiorcy', 'Termin płatności odbiorcy',
 'Maksymalny kredyt', 'Maksymalne przekroczenie terminu płatn.', 'Domyślny poziom cen sprzedaży',
 'Kwoty sprzedaży na fakturach', '*Okres rozliczeniowy*', '*Konto Lojalnosciowe i karty klienta*',
 '*Numery rejestracyjne*', '*Osoby uprawnione*', 'Aktywny', 'Import SerwerFTP', 'Import UserID ', 'Import Hasło',
 'Import Katalog zdalny', 'Import Katalog lokalny', 'Import Port', 'Import Tryb pasywny', 'Import Sterownik EDI',
 'Import Timeout', 'Eksport SerwerFTP', 'Eksport UserID ', 'Eksport Hasło', 'Eksport Katalog zdalny',
 'Eksport Katalog lokalny', 'Eksport Port', 'Eksport Tryb pasywny', 'Eksport Sterownik EDI', 'Eksport Timeout',
 'Kraj', 'Sklep Kraj', 'Sklep magazyn', 'Nasze konto', 'Całkowita blokada dostaw na sklepach', 'Wiek',
 'Numer sklepu w sieci', 'Numer seryjny bazy sklepu', 'Rola sklepu', 'Rodzaj wysyłki', 'Kurier', 'Czy za pobraniem',
 'Nr rozliczeniowy', 'Nr Przesyłki', 'Koszt dostawy', 'Koszt pobrania', 'Kod kraju', 'Osoba kontaktowa',
 'Telefon kontaktowy', 'Email kontaktowy', 'Komentarz', 'Uwagi', 'Notatki', 'Typ dok. realizującego zamówienie',
 '*Adresy*', 'Magazyn produktów gotowych', 'Tworzyć dokument wydanie po zakończeniu planu produkcji',
 'Odbiorca Płatnik', 'Dostawca Płatnik', 'NIP płatnika tego kontrahenta', '*NIP-y odbiorców tego płatnika*',
 '*NIP-y dostawców tego płatnika*', 'Data urodzenia', '*Opcje*', 'Pochodzenie kontrahenta', 'PESEL', 'Pracownik',
 'Czynny podatnik VAT', 'Data sprawdzenia statusu VAT', 'Czynny podatnik UE', 'Data sprawdzenia statusu UE',
 'Czynny podatnik non UE', 'Data sprawdzenia statusu non UE', 'Domyślne zobowiązania dostawcy',
 'Domyślne zobowiązania odbiorcy', 'Potwierdzenie wywozu przez organ celny',
 'Całkowita blokada sprzedaży na sklepach', 'Osoba fizyczna', '*Typy osób fizycznych*', 'Podmiot powiązany']

# --- code pages ------------------------------------------------------------

POLISH = 'ĄĆĘŁŃÓŚŻŹąćęłńóśżź'
# Mazovia, the Polish DOS page Python does not know: the Polish letters' bytes.
MAZOVIA = bytes([0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0,
                 0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA7, 0xA6])


def encode(text, page):
    if page != 'mazovia':
        return text.encode(page)
    out = bytearray()
    for ch in text:
        i = POLISH.find(ch)
        out += bytes([MAZOVIA[i]]) if i >= 0 else ch.encode('ascii')
    return bytes(out)


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


def lines(rows, page):
    return b''.join(encode(r, page) + b'\r\n' for r in rows)


def parameter_file(options):
    """A parameter file as the main window's "Konfiguracja" menu reads it."""
    return b''.join(encode(k.ljust(35) + v, 'cp1250') + b'\r\n' for k, v in options)


# --- tax numbers and bar codes --------------------------------------------

NIP_WEIGHTS = (6, 5, 7, 2, 3, 4, 5, 6, 7)


def nip(valid=True):
    while True:
        digits = [rng.randint(1, 9)] + [rng.randint(0, 9) for _ in range(8)]
        check = sum(w * d for w, d in zip(NIP_WEIGHTS, digits)) % 11
        if check == 10:
            continue
        if not valid:
            check = (check + rng.randint(1, 9)) % 10
        s = ''.join(map(str, digits)) + str(check)
        return '%s-%s-%s-%s' % (s[:3], s[3:6], s[6:8], s[8:])


def ean13(body12):
    s = sum(int(c) * (3 if i % 2 else 1) for i, c in enumerate(body12))
    return body12 + str((10 - s % 10) % 10)


# --- contractors -----------------------------------------------------------

FIRMS = ['Hurtownia Spożywcza', 'Piekarnia', 'Mleczarnia', 'Masarnia', 'Przetwórnia Owoców', 'Browar',
         'Tłocznia Soków', 'Sklep Spożywczy', 'Delikatesy', 'Zakład Mięsny', 'Cukiernia', 'Ferma Drobiu',
         'Gospodarstwo Sadownicze', 'Rozlewnia Wód', 'Hurtownia Chemii', 'Młyn', 'Wytwórnia Makaronu',
         'Palarnia Kawy', 'Spółdzielnia Ogrodnicza', 'Kurierzy Śląsk']
OWNERS = ['Kowalski', 'Wiśniewski', 'Wójcik', 'Kamiński', 'Lewandowski', 'Zieliński', 'Szymański',
          'Woźniak', 'Dąbrowski', 'Kozłowski', 'Jankowski', 'Mazur', 'Kwiatkowski', 'Krawczyk', 'Piotrowski',
          'Grabowski', 'Nowakowski', 'Pawłowski', 'Michalski', 'Nowicki', 'Adamczyk', 'Dudek', 'Zając',
          'Wieczorek', 'Jabłoński', 'Król', 'Majewski', 'Olszewski', 'Jaworski', 'Wróbel', 'Malinowski',
          'Pająk', 'Górski', 'Witkowski', 'Walczak', 'Stępień', 'Sikora', 'Baran', 'Rutkowski', 'Michalak',
          'Szewczyk', 'Ostrowski', 'Tomaszewski', 'Pietrzak', 'Marciniak', 'Wróblewski', 'Zalewski',
          'Jakubowski', 'Jasiński', 'Zawadzki']
TOWNS = [('Kraków', '30-%03d', 'małopolskie'), ('Gdańsk', '80-%03d', 'pomorskie'),
         ('Łódź', '90-%03d', 'łódzkie'), ('Poznań', '60-%03d', 'wielkopolskie'),
         ('Wrocław', '50-%03d', 'dolnośląskie'), ('Białystok', '15-%03d', 'podlaskie'),
         ('Rzeszów', '35-%03d', 'podkarpackie'), ('Zielona Góra', '65-%03d', 'lubuskie'),
         ('Częstochowa', '42-%03d', 'śląskie'), ('Olsztyn', '10-%03d', 'warmińsko-mazurskie'),
         ('Kielce', '25-%03d', 'świętokrzyskie'), ('Toruń', '87-%03d', 'kujawsko-pomorskie')]
STREETS = ['Długa', 'Źródlana', 'Piękna', 'Żeromskiego', 'Słoneczna', 'Kościuszki', 'Ogrodowa', 'Łąkowa',
           'Mickiewicza', 'Świętojańska', 'Polna', 'Młyńska', 'Kwiatowa', 'Grunwaldzka', 'Śląska']


def contractor(i, name=None, tax=None):
    town, postal, province = TOWNS[i % len(TOWNS)]
    owner = OWNERS[i % len(OWNERS)]
    firm = FIRMS[i % len(FIRMS)]
    f = [''] * 115
    f[0] = name if name is not None else '%s %s' % (firm, owner)
    f[1] = tax if tax is not None else nip()
    f[2] = (firm.split()[0][:6] + ' ' + owner)[:20].upper()
    f[3] = STREETS[i % len(STREETS)]
    f[4] = postal % rng.randint(1, 999)
    f[5] = town
    f[6] = town
    f[7] = province
    f[10] = str(rng.randint(1, 120))
    f[11] = str(rng.randint(1, 30)) if i % 3 == 0 else ''
    f[12] = '+48 %d %03d %02d %02d' % (rng.randint(12, 95), rng.randint(0, 999), rng.randint(0, 99),
                                       rng.randint(0, 99))
    f[14] = 'biuro@%s.pl' % owner.lower().translate(str.maketrans('ąćęłńóśźż', 'acelnoszz'))
    f[17] = '1' if i % 4 != 3 else '0'   # most are suppliers
    f[18] = '1' if i % 4 == 3 else '0'   # the rest are recipients
    f[19] = '1' if firm.startswith(('Browar', 'Mleczarnia', 'Młyn', 'Tłocznia')) else '0'
    # Active VAT payers, so that the import checks their tax numbers.
    f[102] = '1'
    return f


def contractors():
    rows = [contractor(i) for i in range(44)]
    # Meant to be refused or noted (see README.md).
    rows.insert(9, contractor(44, tax=nip(valid=False)))
    rows.insert(17, contractor(45, tax=nip(valid=False)))
    rows.insert(30, contractor(46, tax=nip(valid=False)))
    rows.insert(21, contractor(47, tax=''))
    rows.insert(25, contractor(48, name='', tax=''))
    # The same tax number as the sixth contractor: the line updates it.
    twin = contractor(5, tax=rows[5][1])
    twin[12] = '+48 22 555 01 99'
    rows.insert(38, twin)
    rows = ['\t'.join(r) for r in rows]
    # A line cut short in transfer: three fields of 115.
    rows.insert(42, 'Sklep Ćwiartka Nowak\t%s\tĆWIARTKA' % nip())
    return ['\t'.join(CONTRACTOR_CAPTIONS)] + rows


# --- goods -----------------------------------------------------------------

# assortment, unit, VAT in hundredths of a percent, price range, names
GROUPS = [
    ('Nabiał', 'szt', 500, (1.8, 9.5), ['Mleko 3,2% 1 l', 'Mleko 2% 1 l', 'Jogurt naturalny 400 g',
                                         'Kefir 1 l', 'Śmietana 18% 400 g', 'Masło ekstra 200 g',
                                         'Ser żółty Gouda 150 g', 'Twaróg półtłusty 250 g', 'Maślanka 1 l',
                                         'Serek wiejski 200 g', 'Jogurt truskawkowy 150 g',
                                         'Ser biały kostka 270 g', 'Mleko zsiadłe 400 g', 'Jaja z wolnego wybiegu 10 szt',
                                         'Serek homogenizowany waniliowy 150 g', 'Ser pleśniowy 100 g']),
    ('Pieczywo', 'szt', 500, (0.6, 8.9), ['Chleb żytni 500 g', 'Chleb pszenny krojony 450 g', 'Bułka kajzerka',
                                           'Bułka grahamka', 'Rogal maślany', 'Chleb orkiszowy 400 g',
                                           'Bagietka francuska', 'Pączek z różą', 'Drożdżówka z serem',
                                           'Chałka', 'Chleb razowy 500 g', 'Bułka tarta 450 g']),
    ('Mięso i wędliny', 'kg', 500, (14.0, 59.0), ['Schab wieprzowy', 'Karkówka', 'Szynka wiejska',
                                                  'Kiełbasa śląska', 'Kiełbasa krakowska sucha', 'Parówki cielęce',
                                                  'Filet z piersi kurczaka', 'Udko z kurczaka', 'Boczek wędzony',
                                                  'Polędwica sopocka', 'Kaszanka', 'Pasztet pieczony',
                                                  'Salceson włoski', 'Mięso mielone wieprzowe']),
    ('Owoce i warzywa', 'kg', 500, (1.5, 19.0), ['Jabłka Szampion', 'Jabłka Ligol', 'Gruszki Konferencja',
                                                 'Ziemniaki', 'Marchew', 'Pietruszka korzeń', 'Cebula',
                                                 'Czosnek', 'Kapusta biała', 'Ogórki gruntowe', 'Pomidory malinowe',
                                                 'Śliwki węgierki', 'Truskawki', 'Buraki ćwikłowe',
                                                 'Pieczarki', 'Sałata masłowa']),
    ('Napoje', 'szt', 2300, (1.2, 12.0), ['Woda mineralna niegazowana 1,5 l', 'Woda gazowana 1,5 l',
                                          'Sok jabłkowy 1 l', 'Sok pomarańczowy 1 l', 'Nektar z czarnej porzeczki 1 l',
                                          'Napój gazowany cola 2 l', 'Oranżada 0,5 l', 'Kompot wiśniowy 1 l',
                                          'Herbata mrożona brzoskwiniowa 0,5 l', 'Kwas chlebowy 1 l',
                                          'Sok marchwiowy 0,3 l', 'Napój izotoniczny 0,5 l']),
    ('Piwo', 'szt', 2300, (2.5, 7.5), ['Piwo jasne pełne 0,5 l', 'Piwo jasne butelka 0,5 l', 'Piwo ciemne 0,5 l',
                                       'Piwo pszeniczne 0,5 l', 'Piwo bezalkoholowe 0,5 l', 'Porter bałtycki 0,5 l']),
    ('Słodycze', 'szt', 800, (1.0, 15.0), ['Czekolada mleczna 100 g', 'Czekolada gorzka 70% 100 g',
                                           'Wafelki kakaowe 50 g', 'Krówki mleczne 250 g', 'Ptasie mleczko 380 g',
                                           'Cukierki czekoladowe 1 kg', 'Herbatniki maślane 200 g',
                                           'Pierniki toruńskie 200 g', 'Delicje pomarańczowe 147 g',
                                           'Batonik orzechowy 40 g', 'Żelki owocowe 100 g', 'Chałwa sezamowa 100 g']),
    ('Artykuły sypkie', 'szt', 500, (1.5, 11.0), ['Mąka pszenna typ 450 1 kg', 'Mąka żytnia 1 kg',
                                                  'Cukier biały 1 kg', 'Sól kuchenna 1 kg', 'Kasza gryczana 400 g',
                                                  'Kasza jęczmienna 400 g', 'Ryż biały 1 kg', 'Makaron świderki 500 g',
                                                  'Płatki owsiane 500 g', 'Groch łuskany 500 g', 'Kasza manna 500 g',
                                                  'Fasola Jaś 400 g']),
    ('Kawa i herbata', 'szt', 2300, (4.0, 39.0), ['Kawa mielona 250 g', 'Kawa ziarnista 500 g',
                                                  'Kawa rozpuszczalna 100 g', 'Herbata czarna 100 torebek',
                                                  'Herbata zielona 20 torebek', 'Herbata owocowa 20 torebek',
                                                  'Kakao 150 g', 'Zioła mięta 20 torebek']),
    ('Chemia', 'szt', 2300, (2.5, 35.0), ['Płyn do naczyń 1 l', 'Proszek do prania 1,5 kg', 'Mydło w kostce',
                                          'Szampon do włosów 400 ml', 'Pasta do zębów 100 ml',
                                          'Papier toaletowy 8 rolek', 'Ręczniki papierowe 2 rolki',
                                          'Płyn do szyb 500 ml', 'Odplamiacz 1 l', 'Kostka do WC',
                                          'Chusteczki higieniczne', 'Worki na śmieci 35 l']),
    ('Przetwory', 'szt', 500, (2.0, 16.0), ['Ogórki kiszone słoik 900 ml', 'Kapusta kiszona 1 kg',
                                            'Dżem truskawkowy 280 g', 'Powidła śliwkowe 290 g', 'Koncentrat pomidorowy 200 g',
                                            'Groszek konserwowy 400 g', 'Kukurydza konserwowa 400 g',
                                            'Chrzan tarty 180 g', 'Musztarda sarepska 180 g', 'Ketchup łagodny 450 g',
                                            'Majonez 400 g', 'Miód wielokwiatowy 370 g', 'Grzyby marynowane 280 g',
                                            'Śledzie w oleju 300 g']),
    ('Mrożonki', 'szt', 500, (3.5, 22.0), ['Pierogi ruskie 450 g', 'Pierogi z mięsem 450 g', 'Lody waniliowe 1 l',
                                           'Mieszanka kompotowa 450 g', 'Fasolka szparagowa 450 g',
                                           'Frytki 1 kg', 'Pyzy ziemniaczane 450 g', 'Kopytka 500 g',
                                           'Szpinak liście 450 g', 'Paluszki rybne 300 g']),
    ('Kaucje', 'szt', -1, (0.5, 0.5), ['Butelka zwrotna 0,5 l', 'Skrzynka na butelki']),
    ('Usługi', 'szt', 2300, (1.0, 5.0), ['Torba papierowa', 'Doładowanie telefonu', 'Usługa pakowania']),
]

GOODS_COUNT = 200


def goods():
    """The goods as records: dicts of own-format field codes to values."""
    names = [(g, n) for g in GROUPS for n in g[4]]
    items = []
    for i in range(GOODS_COUNT):
        (assortment, unit, vat, (low, high), _), name = names[i % len(names)]
        if i >= len(names):
            name += ' promocja'
        price = round(rng.uniform(low, high), 2)
        purchase = round(price / (1 + rng.uniform(0.18, 0.35)), 2)
        code = ean13('590%04d%05d' % (1000 + i // 50, i))
        r = {0: code, 1: name, 2: name[:20].upper(), 3: '0', 18: purchase, 19: price, 24: str(vat),
             25: assortment, 27: unit, 78: '1',
             30: (rng.randint(0, 60), rng.randint(0, 200))}
        # Drinks and beer come in packs of six with a code of their own.
        if assortment in ('Napoje', 'Piwo'):
            r[28] = '-1;(%s||%s|0|6|0)' % (ean13('590%04d%05d' % (9000, i)), ('6x ' + name)[:20].upper())
        items.append(r)
    # Meant to be refused (see README.md): no name, no code, and a main code
    # that is already the pack code of a drink.
    items.insert(57, {0: ean13('590555500001'), 1: '', 24: '2300', 25: 'Napoje', 27: 'szt', 78: '1'})
    items.insert(120, {0: '', 1: 'Towar bez kodu', 24: '2300', 25: 'Chemia', 27: 'szt', 78: '1'})
    pack = next(r for r in items if 28 in r)[28].split('(')[1].split('|')[0]
    items.insert(170, {0: pack, 1: 'Zgrzewka wody', 19: 9.99, 24: '2300', 25: 'Napoje', 27: 'szt', 78: '1'})
    return items


def decimal(value):
    return ('%.2f' % value).replace('.', ',')


def own_goods_line(r):
    f = [''] * 79
    for k, v in r.items():
        if k in (18, 19):
            v = decimal(v)
        elif k == 30:
            v = '(1|%s),(2|%s)' % (decimal(v[0]), decimal(v[1]))
        f[k] = v
    return '\t'.join(f)


# The columns of the delimited file and of the dBase table: field code,
# dBase field name and width.
FOREIGN = [(0, 'KOD', 'C', 13), (1, 'NAZWA', 'C', 50), (27, 'JM', 'C', 5), (25, 'GRUPA', 'C', 20),
           (18, 'CENA_ZAK', 'C', 10), (19, 'CENA_DET', 'C', 10), (24, 'VAT', 'C', 5), (30, 'STAN', 'C', 8),
           (78, 'AKTYWNY', 'C', 1)]


# How other systems write the VAT rate; the settings' VAT descriptions map
# each text to the rate (its first two characters).
VAT_TEXTS = {'2300': '23%', '800': '8%', '500': '5%', '-1': 'zw'}
VAT_DESCRIPTIONS = ['23' + VAT_TEXTS['2300'], '08' + VAT_TEXTS['800'], '05' + VAT_TEXTS['500'], '-1zw']


def foreign_values(r):
    out = []
    for code, *_ in FOREIGN:
        v = r.get(code, '')
        if code in (18, 19) and v != '':
            v = decimal(v)
        elif code == 30:
            v = decimal(v[0]) if v else ''
        elif code == 24:
            v = VAT_TEXTS[v]
        out.append(v)
    return out


def dbf(records, encoding):
    record_len = 1 + sum(f[3] for f in FOREIGN)
    body = b''
    for _, name, kind, length in FOREIGN:
        body += name.encode('ascii').ljust(11, b'\0') + kind.encode('ascii') + b'\0' * 4 + \
            bytes([length, 0]) + b'\0' * 14
    body += b'\r'
    # version 3, last update 2026-12-01
    out = bytearray(struct.pack('<B3BIHH20x', 3, 126, 12, 1, len(records), 32 + len(body), record_len) + body)
    for values in records:
        rec = bytearray(b' ')
        for (_, _, _, length), v in zip(FOREIGN, values):
            raw = v.encode(encoding)
            assert len(raw) <= length, v
            rec += raw.ljust(length)
        out += rec
    out += b'\x1a'
    return bytes(out)


# The settings of each input: what the main window keeps for it and what
# "Konfiguracja > Import z pliku" loads.
def goods_settings(kind, page, separator=None):
    options = [('ParTypPlikuTow', str(kind)), ('ParPlTypeTow', str(page)), ('ParImportStanow', '1#2')]
    if kind != 0:
        # Delimited and dBase inputs take their stock into the shop's warehouse only.
        options[-1] = ('ParImportStanow', '1')
        options.append(('ParSeparatorTow', separator or 'tab'))
        options.append(('ParOdLiniiTow', '2' if kind == 1 else '1'))
        options.append(('ParIloscPolTow', str(len(FOREIGN))))
        for i, (code, name, _, _) in enumerate(FOREIGN):
            options.append(('ParPoleTow%d' % i, '%03d' % code + (name if kind == 3 else '')))
        options.append(('ParIloscOpisowVAT', str(len(VAT_DESCRIPTIONS))))
        for i, d in enumerate(VAT_DESCRIPTIONS):
            options.append(('ParOpisVAT%d' % i, d))
    return options


def main():
    write('KONTR_I.txt', lines(contractors(), 'cp852'))
    # The contractor import's settings: the file is in code page 852.
    write('KONTR_I.cfg', parameter_file([('ParPlTypeKontr', '1')]))

    items = goods()
    write('TOWARY_I.txt', lines(['\t'.join(GOODS_CAPTIONS)] + [own_goods_line(r) for r in items], 'mazovia'))
    write('TOWARY_I.cfg', parameter_file(goods_settings(0, 2)))

    header = ';'.join(name for _, name, _, _ in FOREIGN)
    write('towary_srednik.txt', lines([header] + [';'.join(foreign_values(r)) for r in items], 'cp1250'))
    write('towary_srednik.cfg', parameter_file(goods_settings(1, 0, ';')))

    write('towary_dbase.dbf', dbf([foreign_values(r) for r in items], 'cp852'))
    write('towary_dbase.cfg', parameter_file(goods_settings(3, 1)))


if __name__ == '__main__':
    main()
