program m1;
const n = 3;
var a: array[1..n, 0..3] of integer;
  b: array[-1..0] of array[1..2] of boolean;
  i, j, s: integer;
procedure bump(var x: integer);
begin
  x := x * 10;
end;
begin
  for i := 1 to n do
    for j := 0 to 3 do
      a[i, j] := i * j;
  bump(a[2][3]);
  s := 0;
  for i := 1 to n do begin
    for j := 0 to 3 do begin write(a[i][j]:4); s := s + a[i, j] end;
    writeln
  end;
  b[-1, 2] := true;
  writeln(s, b[-1][2], b[0, 1]);
  i := 2; j := 4;
  writeln(a[i, j]);
end.
