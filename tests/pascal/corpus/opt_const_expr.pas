{ optional: constants computed from constants, and maxint. }
program opt_const_expr;
const
  n = 5;
  m = n * 2 + 1;
  top = maxint;
var a: array[1..m] of integer;
  i: integer;
begin
  for i := 1 to m do a[i] := i * n;
  writeln(a[m], ' ', top, ' ', maxint - 1);
end.
