{ Integer expressions are computed in 64 bits: only a stored result must fit in integer. }
program wide64;
var a, b, c: integer;
begin
  a := 100000;
  b := 100000;
  writeln(a * b);
  writeln(a * b div b);
  c := a * b div 1000000;
  writeln(c);
  if a * b > 2147483647 then writeln('bigger');
  c := 2147483647;
  writeln(c + 1, ' ', c + c, ' ', -c - c - 2);
  c := (c + c) div 2;
  writeln(c);
  writeln(a * b * 900);
  writeln(abs(a * b), ' ', sqr(a div 10));
end.
