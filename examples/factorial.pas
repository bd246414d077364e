{ A function that calls itself: n! = n * (n - 1)!, and 0! = 1.
  Each call of fact waits for the one it makes with n - 1, down to
  n = 0; then the results come back up, each times its own n. }
program factorial;

function fact(n: integer): integer;
begin
  if n = 0 then
    fact := 1                       { the end of the calls }
  else
    fact := n * fact(n - 1);        { n - 1 first, then times n }
end;

begin
  writeln('5! = ', fact(5));
end.
