{ Arrays with lower bounds 1, 0 and -3; boolean arrays; indices from expressions. }
program arrays;
var a: array[1..5] of integer;
  z: array[0..9] of integer;
  s: array[-3..3] of integer;
  f: array[1..4] of boolean;
  i: integer;
begin
  for i := 1 to 5 do a[i] := 6 - i;
  for i := 0 to 9 do z[i] := i * i;
  for i := -3 to 3 do s[i] := i * 10;
  for i := 1 to 4 do f[i] := odd(i);
  a[a[5]] := a[a[5] + 1] + 100;
  for i := 1 to 5 do write(a[i], ' ');
  writeln;
  writeln(z[0], ' ', z[9], ' ', z[z[3]]);
  for i := 3 downto -3 do write(s[i]:4);
  writeln;
  for i := 1 to 4 do write(f[i], ' ');
  writeln;
  f[2] := f[1] and not f[3];
  writeln(f[2]);
  s[-s[-3] div 10 - 3] := 7;
  writeln(s[0]);
end.
