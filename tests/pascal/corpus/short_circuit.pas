{ and/or stop at the first operand that decides, so the guarded index and division never run. }
program short_circuit;
var a: array[1..5] of integer;
  i, d, x: integer;
  found: boolean;
begin
  for i := 1 to 5 do a[i] := i * i;
  x := 16;
  i := 1;
  while (i <= 5) and (a[i] <> x) do
    i := i + 1;
  writeln('16 at ', i);
  x := 99;
  i := 1;
  while (i <= 5) and (a[i] <> x) do
    i := i + 1;
  writeln('99 at ', i);
  d := 0;
  if (d <> 0) and (10 div d > 1) then writeln('big') else writeln('zero divisor');
  found := (d = 0) or (10 mod d = 0);
  writeln(found);
  i := 6;
  found := (i > 5) or (a[i] = 0);
  writeln(found);
end.
