program many;
uses crt;
type
  TPoint = record
    x, y: integer;
  end;
var a: array[1..10] of real;
    s: set of char;
    k, n: integer;
    p: TPoint;
    t: text;
begin
  clrscr;
  writeln(sqrt(2));
  n := 10 / 3;
  if k in [1, 2] then
    writeln('in');
  p.x := 5;
  k := undeclared + 1;
  writeln(a[1]:5:2);
  k := 'x';
  for k := 1 to 3 do
    writeln(k)
  writeln(trunc(k));
end.
