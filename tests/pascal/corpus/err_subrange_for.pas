{ A for loop whose limit lies outside its subrange counter's range stops before it starts. }
program err_subrange_for;
type TIndex = 1..10;
var k: TIndex;
    n: integer;
begin
  n := 10;
  for k := 1 to n do
    write(k, ' ');
  writeln;
  n := n + 2;
  for k := 1 to n do
    write(k, ' ');
  writeln;
end.
