{ optional: inc and dec, with and without a step; inc past the largest integer stops with 201. }
program opt_inc_dec;
var i, n: integer;
  a: array[1..3] of integer;
begin
  n := 5;
  inc(n);
  dec(n, 3);
  inc(n, -10);
  writeln(n);
  for i := 1 to 3 do inc(a[i], i * 2);
  dec(a[2]);
  writeln(a[1], ' ', a[2], ' ', a[3]);
  n := 2147483646;
  inc(n);
  writeln(n);
  inc(n);
  writeln(n);
end.
