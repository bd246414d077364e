{ Arrays larger than a lesson's ten cells. }
program big_array;
var a: array[1..1000] of integer;
  z: array[0..9999] of boolean;
  i, s: integer;
begin
  for i := 1 to 1000 do a[i] := i;
  s := 0;
  for i := 1000 downto 1 do s := s + a[i];
  writeln(s);
  for i := 0 to 9999 do z[i] := i mod 3 = 0;
  s := 0;
  for i := 0 to 9999 do
    if z[i] then s := s + 1;
  writeln(s);
end.
