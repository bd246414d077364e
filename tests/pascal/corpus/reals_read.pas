{ readln of reals into variables and array cells, with integers beside them. }
program reals_read;
var a: array[1..4] of real;
  x, sum: real;
  i, n: integer;
begin
  readln(n);
  sum := 0;
  for i := 1 to n do
  begin
    read(a[i]);
    sum := sum + a[i];
  end;
  readln;
  readln(x, i);
  writeln(sum:0:3, ' ', sum / n:0:3, ' ', x:8:3, i:4);
end.
