program a;
const n = 5;
var i, s: integer; b: boolean; m: array[-2..2] of integer;
begin
  s := 0;
  for i := 1 to n do
    s := s + i * i;
  writeln('sum = ', s, ' ok':5, true:6);
  b := (s > 10) and not (s = 3);
  if b then writeln('big') else writeln('small');
  i := 0;
  while i < 3 do begin i := i + 1; write(i:3) end;
  writeln;
  repeat i := i - 1; m[i - 1] := i * 10 until i = 0;
  for i := 2 downto -2 do write(m[i], ' ');
  writeln(-7 div 2, ' ', -7 mod 3, ' ', 7 mod -3);
  writeln(100000 * 100000);
  writeln('Привет, ''мир''');
  writeln(i);
end.
