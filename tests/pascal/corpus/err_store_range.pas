{ A result outside integer stops with runtime error 201 when it is stored. }
program err_store_range;
var a, b, c: integer;
begin
  a := 100000;
  b := 100000;
  writeln(a * b);
  c := a * b;
  writeln(c);
end.
