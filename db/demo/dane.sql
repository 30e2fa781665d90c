-- Rows of the demo database: two warehouses and the VAT rates in use.
-- Written so that a second load adds nothing.

insert into Magazyn (Nazwa)
select 'Magazyn nr 1' where not exists (select 1 from Magazyn where Nazwa = 'Magazyn nr 1');
insert into Magazyn (Nazwa)
select 'Magazyn hurtowy' where not exists (select 1 from Magazyn where Nazwa = 'Magazyn hurtowy');

insert into Vat (Stawka) select 2300 where not exists (select 1 from Vat where Stawka = 2300);
insert into Vat (Stawka) select 800 where not exists (select 1 from Vat where Stawka = 800);
insert into Vat (Stawka) select 500 where not exists (select 1 from Vat where Stawka = 500);
insert into Vat (Stawka) select -1 where not exists (select 1 from Vat where Stawka = -1);
