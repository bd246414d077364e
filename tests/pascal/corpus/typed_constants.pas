{ Typed constants: an array of days per month, a string, an array of strings, a matrix. Free
  Pascal lets the program change them, as variables. }
program typed_constants;
const
  days: array[1..12] of integer = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31);
  title: string = 'Year';
  names: array[1..4] of string = ('winter', 'spring', 'summer', 'autumn');
  table: array[1..2, 1..3] of integer = ((1, 2, 3), (4, 5, 6));
  limit: integer = 100;
  first: char = 'J';
var
  m, total: integer;
begin
  total := 0;
  for m := 1 to 12 do
    total := total + days[m];
  writeln(title, ': ', total, ' days');
  days[2] := 29;
  total := 0;
  for m := 1 to 12 do
    total := total + days[m];
  writeln('leap ', title, ': ', total, ' days');
  for m := 1 to 4 do
    write(names[m], ' ');
  writeln;
  writeln(table[1, 3] + table[2, 1], ' ', limit, ' ', first);
  limit := limit div 2;
  writeln(limit);
end.
