{ UTF-8 text as it stands; a field width counts bytes, as Free Pascal writes them. }
program utf8;
var n: integer;
begin
  n := 3;
  writeln('Привет, мир!');
  writeln('Сумма = ', n + 4);
  writeln('Ж':4, '|');
  writeln('ab':4, '|', 'ёж':3, '|');
  writeln('«кавычки» и ''апостроф''');
end.
